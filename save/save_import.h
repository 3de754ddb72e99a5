#pragma once

#include <string_view>

namespace tq {

struct Game;

/// How putting a save file from outside the game folder into a slot ended.
enum class ImportResult {
  Imported,     ///< the slot holds the file's bytes, exactly
  Unreadable,   ///< not a save the game can load: refused, the slot kept as it was
  WriteFailed,  ///< the disk refused; the slot keeps what it held
};

/// Whether `bytes` are a save the load panel would load: not too long, and read whole by the
/// game's save reader.
bool LoadableSave(std::string_view bytes);

/// Puts a save file the player brings (one downloaded earlier, a save from the desktop game) into
/// slot n (0..5). It is read whole with the game's save reader first and written atomically, byte
/// for byte, only when the game could load it; a refusal says so in the game's one-line notice.
/// A panel showing the slot's preview shows what the slot holds afterwards.
ImportResult ImportSave(Game& game, int slot, std::string_view bytes);

}  // namespace tq
