#pragma once

#include <string>

namespace tq {

struct Game;

/// How an attempt to save ended.
enum class SaveResult {
  Saved,            ///< the slot holds the game now
  NoGame,           ///< no hero and map yet: an empty game would only overwrite a good slot
  ChapterChanging,  ///< the title card is up: the old map is fogged and the next not yet read
  LevelUpWaiting,   ///< a level's points or ability wait on the panel; the file could not keep them
  Busy,             ///< a fight, its end or a conversation runs; none of them is in the file
  Unloadable,       ///< the game holds a value the reader would refuse; the slot is kept
  WriteFailed,      ///< the disk refused; the slot keeps what it held
};

/// Writes the game into slot n (0..5) atomically. `error` gets the system's reason of a failed write.
SaveResult SaveSlot(Game& game, int slot, std::string* error = nullptr);
/// Removes what killed saves of the six slots left in the game folder (start-up); each save
/// clears its own slot's as well.
void RemoveSaveLeftovers(Game& game);

}  // namespace tq
