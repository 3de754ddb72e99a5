// The save and load panels: their look and their handlers.
#include "core/game.h"
#include "core/layout.h"
#include "core/subsystems.h"
#include "save/save_file.h"
#include "save/save_game.h"
#include "save/save_panels.h"

namespace tq {

namespace {

// Both panels share one layout, centred over the map (0..11880 x 0..7200): a heading, the six
// slots on the left, the preview of the chosen slot on the right, the two buttons below.
constexpr int kPanelWidth = 5280;
// The one margin used around the list, between the columns, beside the buttons and below them.
constexpr int kPad = 240;
constexpr int kListWidth = 2160;
constexpr int kListTop = 720;
constexpr int kListHeight = 1680;
// The preview column starts one pad to the right of the slot list: 240 + 2160 + 240 = 2640.
constexpr int kPreviewLeft = kPad + kListWidth + kPad;
// What remains after a right pad: 5280 - 2640 - 240 = 2400.
constexpr int kPreviewWidth = kPanelWidth - kPreviewLeft - kPad;
constexpr int kLineHeight = 360;
// The buttons sit 240 below the list's bottom edge: 720 + 1680 + 240 = 2640.
constexpr int kButtonTop = kListTop + kListHeight + 240;
// Two buttons share the width with three pads (left, between, right): (5280 - 720) / 2 = 2280
// each.
constexpr int kButtonWidth = (kPanelWidth - 3 * kPad) / 2;
constexpr int kButtonHeight = 420;
// The panel ends one pad below the buttons: 2640 + 420 + 240 = 3300. Centred, it sits at left
// (11880 - 5280) / 2 = 3300 and top (7200 - 3300) / 2 = 1950.
constexpr int kPanelHeight = kButtonTop + kButtonHeight + kPad;

// clang-format off
constexpr ElementStyle kPanel{.left = (11880 - kPanelWidth) / 2, .top = (7200 - kPanelHeight) / 2, .width = kPanelWidth, .height = kPanelHeight, .back = Rgb{212, 200, 176}, .border = true};
constexpr ElementStyle kHeading{.left = kPad, .top = 180, .width = kPanelWidth - 2 * kPad, .height = 420, .fontSize = 13, .bold = true, .transparent = true};
constexpr ElementStyle kSlotList{.left = kPad, .top = kListTop, .width = kListWidth, .height = kListHeight, .fontSize = 10, .back = Rgb{255, 255, 255}};
// The preview's lines: the first (the hero) bold.
constexpr ElementStyle kPreviewLine{.left = kPreviewLeft, .width = kPreviewWidth, .height = kLineHeight, .caption = "", .fontSize = 10, .transparent = true};
// clang-format on
constexpr int kPreviewTop[3] = {kListTop + 120, kListTop + 120 + kLineHeight + 120,
                                kListTop + 120 + 2 * (kLineHeight + 120)};
// clang-format off
constexpr ElementStyle kActionButton{.left = kPad, .top = kButtonTop, .width = kButtonWidth, .height = kButtonHeight};
// Placed after the action button and the pad between them: 480 + 2280 = 2760. Its right edge,
// 5040, leaves the same 240 margin as on the left.
constexpr ElementStyle kCancelButton{.left = 2 * kPad + kButtonWidth, .top = kButtonTop, .width = kButtonWidth, .height = kButtonHeight, .caption = "Anuluj"};

// Frame10 saves, Frame11 loads.
constexpr ElementStyle kSaveLoadLayout[] = {
    {.element = "Frame10", .like = &kPanel},
    {.element = "SaveTitle", .like = &kHeading, .caption = "Zapisz grę:"},
    {.element = "List1", .like = &kSlotList},
    {.element = "Label41(2)", .like = &kPreviewLine, .top = kPreviewTop[0], .bold = true},
    {.element = "Label41(3)", .like = &kPreviewLine, .top = kPreviewTop[1], .bold = false},
    {.element = "Label41(4)", .like = &kPreviewLine, .top = kPreviewTop[2], .bold = false},
    {.element = "Command8", .like = &kActionButton, .caption = "Zapisz grę"},
    {.element = "Command11", .like = &kCancelButton},
    {.element = "Frame11", .like = &kPanel},
    {.element = "LoadTitle", .like = &kHeading, .caption = "Wczytaj grę:"},
    {.element = "List2", .like = &kSlotList},
    {.element = "Label41(7)", .like = &kPreviewLine, .top = kPreviewTop[0], .bold = true},
    {.element = "Label41(6)", .like = &kPreviewLine, .top = kPreviewTop[1], .bold = false},
    {.element = "Label41(5)", .like = &kPreviewLine, .top = kPreviewTop[2], .bold = false},
    {.element = "Command9", .like = &kActionButton, .caption = "Wczytaj grę"},
    {.element = "Command10", .like = &kCancelButton},
};
// clang-format on

}  // namespace

void InstallSave(Game& game) {
  Screen& s = game.screen;
  // The headings are added as extra labels inside Frame10 and Frame11 before ApplyLayout, because
  // the layout table places them by these names.
  s.addExtra("SaveTitle", &s.Frame10, ElementKind::Label);
  s.addExtra("LoadTitle", &s.Frame11, ElementKind::Label);
  ApplyLayout(s, game.texts, kSaveLoadLayout);
  // Each list offers the six slots, none chosen.
  for (Element* list : {&s.List1, &s.List2}) {
    list->items.clear();
    // Item index n-1 is slot n-1: "Zapis nr 1" is index 0, the number the handlers pass to
    // saveSlot.
    for (int n = 1; n <= kSaveSlots; ++n) list->items.push_back("Zapis nr " + std::to_string(n));
    // No slot is chosen at the start, so the action buttons stay inert until the player picks one.
    list->selected = -1;
  }

  // At start-up, clears the temporary files that killed saves left beside any of the six slots.
  RemoveSaveLeftovers(game);

  Events& e = game.events;
  // Each handler ignores the click's int argument and reads the list's selection itself.
  e.onClick("List1", [](Game& g, int) { List1_Click(g); });
  e.onClick("List2", [](Game& g, int) { List2_Click(g); });
  e.onClick("Command8", [](Game& g, int) { Command8_Click(g); });
  e.onClick("Command9", [](Game& g, int) { Command9_Click(g); });
  e.onClick("Command10", [](Game& g, int) { Command10_Click(g); });
  e.onClick("Command11", [](Game& g, int) { Command11_Click(g); });
}

}  // namespace tq
