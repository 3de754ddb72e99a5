#include "save/save_game.h"

#include "core/game.h"
#include "core/screen_owner.h"
#include "save/atomic_write.h"
#include "save/save_file.h"

namespace tq {

namespace {
// A save takes milliseconds and holds its lock while it writes: a temporary file this old and
// unlocked belongs to a save that was killed.
constexpr std::chrono::seconds kLeftoverAge{10};
}  // namespace

void RemoveSaveLeftovers(Game& game) {
  for (int n = 0; n < kSaveSlots; ++n) RemoveLeftoverTemporaries(game.files.saveSlot(n), kLeftoverAge);
}

SaveResult SaveSlot(Game& game, int slot, std::string* error) {
  if (!game.session.mapLoaded || game.state.chapter < 1) return SaveResult::NoGame;
  // Between a chapter's end and its title card's expiry the game cannot be restored: the old map
  // is fogged over and the trigger that ended the chapter is gone, so such a save would strand
  // the hero in a finished chapter.
  if (game.screen.Frame21.visible || game.timers.enabled(TimerId::Timer18)) return SaveResult::ChapterChanging;
  if (game.state.inCombat || game.state.inDialogue) return SaveResult::Busy;
  if (LevelUpWaiting(game.screen)) return SaveResult::LevelUpWaiting;
  const std::string bytes = FormatSave(CaptureSave(game.state));
  // A file that could not be loaded again must not replace one that can.
  if (!ParseSave(bytes, error)) return SaveResult::Unloadable;
  RemoveLeftoverTemporaries(game.files.saveSlot(slot), kLeftoverAge);
  if (!WriteFileAtomically(game.files.saveSlot(slot), bytes, error)) return SaveResult::WriteFailed;
  game.events.filesWritten(game);
  return SaveResult::Saved;
}

}  // namespace tq
