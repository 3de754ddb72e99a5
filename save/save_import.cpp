#include "save/save_import.h"

#include <filesystem>

#include "core/game.h"
#include "core/notice.h"
#include "save/atomic_write.h"
#include "save/save_file.h"
#include "save/save_panels.h"

namespace tq {

namespace {

// The chosen slot's preview on whichever panel shows it follows what the slot holds now.
void refreshPreviews(Game& game, int slot) {
  Screen& s = game.screen;
  if (s.List1.selected == slot) ShowSavePreview(game, ReadSaveFile(game.files.saveSlot(slot)));
  if (s.List2.selected == slot) ShowLoadPreview(game, ReadSaveFile(game.files.saveSlot(slot)));
}

}  // namespace

bool LoadableSave(std::string_view bytes) { return bytes.size() <= kMaxSaveBytes && ParseSave(bytes).has_value(); }

ImportResult ImportSave(Game& game, int slot, std::string_view bytes) {
  if (slot < 0 || slot >= kSaveSlots) return ImportResult::WriteFailed;
  // Only what the load panel would load goes into a slot: a bad file never replaces a good one.
  if (!LoadableSave(bytes)) {
    ShowNotice(game, game.texts.get("save.damaged"));
    return ImportResult::Unreadable;
  }
  const std::filesystem::path file = game.files.saveSlot(slot);
  std::error_code ec;
  const bool hadSave = std::filesystem::is_regular_file(file, ec);
  if (!WriteFileAtomically(file, bytes)) {
    ShowNotice(game, game.texts.get(hadSave ? "save.failed" : "save.failedNothingThere"));
    refreshPreviews(game, slot);
    return ImportResult::WriteFailed;
  }
  game.events.filesWritten(game);
  refreshPreviews(game, slot);
  return ImportResult::Imported;
}

}  // namespace tq
