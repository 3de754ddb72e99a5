/*
 * Runs the save and load panels. Choosing a slot in List1 or List2 reads that slot's file and
 * fills three preview lines; the two action buttons then save into, or load from, the selected
 * slot. Both panels fill their previews through one shared routine: chapter, level and gold for a
 * valid file, a red damage line for a damaged one, and blanks for a missing one. The only state
 * shared between choosing and acting is the list's selected index. Opening a panel resets it to
 * -1, so the buttons do nothing until a slot is picked.
 */
#include "save/save_panels.h"

#include <array>
#include <filesystem>

#include "combat/enemies/end_of_combat.h"
#include "core/game.h"
#include "core/notice.h"
#include "save/load_game.h"
#include "save/save_file.h"
#include "save/save_game.h"

namespace tq {

namespace {

constexpr Rgb kPreviewColour{0, 0, 0};
// A damaged slot's preview is drawn in dark red; every other state uses the black above.
constexpr Rgb kDamagedColour{160, 0, 0};

void showPreview(const std::array<Element*, 3>& lines, const SlotContents& slot) {
  // The three strings start empty, so a missing slot blanks every line and a damaged one fills
  // only the first.
  std::array<std::string, 3> text;
  if (slot.status == SlotStatus::Valid) {
    text = {"Rozdział " + std::to_string(slot.data->chapter), "Poziom " + std::to_string(slot.data->level),
            "Złoto: " + std::to_string(slot.data->gold)};
  } else if (slot.status == SlotStatus::Damaged) {
    text[0] = "Uszkodzony zapis";
  }
  for (size_t i = 0; i < lines.size(); ++i) {
    lines[i]->caption = text[i];
    // The colour is set on all three lines, even blank ones, so red left by a damaged slot never
    // carries over into the next preview.
    lines[i]->fore = slot.status == SlotStatus::Damaged ? kDamagedColour : kPreviewColour;
  }
}

std::array<Element*, 3> savePreviewLines(Screen& s) { return {&s.Label41[2], &s.Label41[3], &s.Label41[4]}; }
// The load panel's lines run 7, 6, 5 from top to bottom in the layout, so this order keeps the
// chapter on the top line as on the save panel.
std::array<Element*, 3> loadPreviewLines(Screen& s) { return {&s.Label41[7], &s.Label41[6], &s.Label41[5]}; }

// Rejects the -1 that opening a panel sets, as well as any index beyond the six slots.
bool isSlot(int n) { return n >= 0 && n < kSaveSlots; }

}  // namespace

void ShowSavePreview(Game& game, const SlotContents& slot) { showPreview(savePreviewLines(game.screen), slot); }
void ShowLoadPreview(Game& game, const SlotContents& slot) { showPreview(loadPreviewLines(game.screen), slot); }

void OpenSavePanel(Game& game) {
  // A default SlotContents has status Missing, so this blanks all three preview lines.
  ShowSavePreview(game, SlotContents{});
  game.screen.List1.selected = -1;
  game.screen.Frame10.show();
}

void OpenLoadPanel(Game& game) {
  ShowLoadPreview(game, SlotContents{});
  game.screen.List2.selected = -1;
  game.screen.Frame11.show();
}

void List1_Click(Game& game) {
  const int n = game.screen.List1.selected;
  if (isSlot(n)) ShowSavePreview(game, ReadSaveFile(game.files.saveSlot(n)));
}

void List2_Click(Game& game) {
  const int n = game.screen.List2.selected;
  if (isSlot(n)) ShowLoadPreview(game, ReadSaveFile(game.files.saveSlot(n)));
}

void Command8_Click(Game& game) {
  const int n = game.screen.List1.selected;
  if (!isSlot(n)) return;
  game.screen.Frame10.hide();
  // Whether a failure may say that the slot's earlier save is still there.
  std::error_code ec;
  // Checked before SaveSlot runs, because a successful save would create the file. The error_code
  // overload returns false instead of throwing when the check itself fails.
  const bool hadSave = std::filesystem::is_regular_file(game.files.saveSlot(n), ec);
  switch (SaveSlot(game, n)) {
    case SaveResult::Saved:
      break;
    case SaveResult::NoGame:
      ShowNotice(game, game.texts.get("save.noGame"));
      break;
    case SaveResult::ChapterChanging:
      ShowNotice(game, game.texts.get("save.chapterChanging"));
      break;
    case SaveResult::LevelUpWaiting:
      ShowNotice(game, game.texts.get("save.levelUpWaiting"));
      break;
    case SaveResult::Busy:
      ShowNotice(game, game.texts.get("save.busy"));
      break;
    // Neither outcome touches the slot, so one message covers both; its wording depends on whether
    // a file was there before.
    case SaveResult::Unloadable:
    case SaveResult::WriteFailed:
      ShowNotice(game, game.texts.get(hadSave ? "save.failed" : "save.failedNothingThere"));
      break;
  }
  // The preview shows what the slot holds now: the new game, or the old one a failed save kept.
  ShowSavePreview(game, ReadSaveFile(game.files.saveSlot(n)));
}

void Command9_Click(Game& game) {
  const int n = game.screen.List2.selected;
  if (!isSlot(n)) return;
  // The file is read again at the click rather than taken from the preview, so a file changed
  // since the slot was chosen is judged as it is now.
  SlotContents slot = ReadSaveFile(game.files.saveSlot(n));
  switch (slot.status) {
    case SlotStatus::Valid:
      ApplySave(game, *slot.data);
      break;
    case SlotStatus::Damaged:
      // A damaged or missing slot only refreshes the preview; nothing is loaded and the game state
      // is left as it was.
      ShowLoadPreview(game, slot);
      ShowNotice(game, game.texts.get("save.damaged"));
      break;
    case SlotStatus::Missing:
      ShowLoadPreview(game, slot);
      break;
  }
}

void Command10_Click(Game& game) {
  game.screen.Frame11.hide();
  // Frame2 is shown again only while Frame14 is visible; ReturnToDeathPanel runs in either case.
  if (game.screen.Frame14.visible) game.screen.Frame2.show();
  ReturnToDeathPanel(game);
}

void Command11_Click(Game& game) { game.screen.Frame10.hide(); }

}  // namespace tq
