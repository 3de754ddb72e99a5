// The save and load panels: their look and their handlers.
#include "core/game.h"
#include "core/subsystems.h"
#include "save/save_file.h"
#include "save/save_game.h"
#include "save/save_panels.h"

namespace tq {

namespace {

// Both panels share one layout, centred over the map (0..11880 x 0..7200): a heading, the six
// slots on the left, the preview of the chosen slot on the right, the two buttons below.
constexpr int kPanelWidth = 5280;
constexpr int kPad = 240;
constexpr int kListWidth = 2160;
constexpr int kListTop = 720;
constexpr int kListHeight = 1680;
constexpr int kPreviewLeft = kPad + kListWidth + kPad;
constexpr int kPreviewWidth = kPanelWidth - kPreviewLeft - kPad;
constexpr int kLineHeight = 360;
constexpr int kButtonTop = kListTop + kListHeight + 240;
constexpr int kButtonWidth = (kPanelWidth - 3 * kPad) / 2;
constexpr int kButtonHeight = 420;
constexpr int kPanelHeight = kButtonTop + kButtonHeight + kPad;

void layOutPanel(Screen& s, Element& frame, const char* titleName, const char* title, Element& list,
                 const std::array<Element*, 3>& preview, Element& action, const char* actionCaption, Element& cancel) {
  frame.move((11880 - kPanelWidth) / 2, (7200 - kPanelHeight) / 2, kPanelWidth, kPanelHeight);
  frame.back = {212, 200, 176};
  frame.border = true;

  Element& heading = s.addExtra(titleName, &frame, ElementKind::Label);
  heading.caption = title;
  heading.move(kPad, 180, kPanelWidth - 2 * kPad, 420);
  heading.fontSize = 13;
  heading.bold = true;
  heading.transparent = true;

  list.move(kPad, kListTop, kListWidth, kListHeight);
  list.items.clear();
  for (int n = 1; n <= kSaveSlots; ++n) list.items.push_back("Zapis nr " + std::to_string(n));
  list.selected = -1;
  list.fontSize = 10;
  list.back = {255, 255, 255};

  for (size_t i = 0; i < preview.size(); ++i) {
    Element& line = *preview[i];
    line.move(kPreviewLeft, kListTop + 120 + static_cast<int>(i) * (kLineHeight + 120), kPreviewWidth, kLineHeight);
    line.caption.clear();
    line.fontSize = 10;
    line.bold = i == 0;
    line.transparent = true;
  }

  action.caption = actionCaption;
  action.move(kPad, kButtonTop, kButtonWidth, kButtonHeight);
  cancel.caption = "Anuluj";
  cancel.move(2 * kPad + kButtonWidth, kButtonTop, kButtonWidth, kButtonHeight);
}

}  // namespace

void InstallSave(Game& game) {
  Screen& s = game.screen;
  layOutPanel(s, s.Frame10, "SaveTitle", "Zapisz grę:", s.List1, {&s.Label41[2], &s.Label41[3], &s.Label41[4]},
              s.Command8, "Zapisz grę", s.Command11);
  layOutPanel(s, s.Frame11, "LoadTitle", "Wczytaj grę:", s.List2, {&s.Label41[7], &s.Label41[6], &s.Label41[5]},
              s.Command9, "Wczytaj grę", s.Command10);

  RemoveSaveLeftovers(game);

  Events& e = game.events;
  e.onClick("List1", [](Game& g, int) { List1_Click(g); });
  e.onClick("List2", [](Game& g, int) { List2_Click(g); });
  e.onClick("Command8", [](Game& g, int) { Command8_Click(g); });
  e.onClick("Command9", [](Game& g, int) { Command9_Click(g); });
  e.onClick("Command10", [](Game& g, int) { Command10_Click(g); });
  e.onClick("Command11", [](Game& g, int) { Command11_Click(g); });
}

}  // namespace tq
