#pragma once

#include "save/save_file.h"

namespace tq {

struct Game;

/// Puts a checked save into the game, in the order loading has always followed: mode off, the
/// map covered, the values, settings, equipment, music, flags, abilities, map and hero, then the
/// recomputed maxima, the status sheet and the character panel.
void ApplySave(Game& game, const SaveData& data);
/// Reads slot n (0..5) and loads it when valid; a missing or damaged file changes nothing.
SlotStatus LoadSlot(Game& game, int slot);

}  // namespace tq
