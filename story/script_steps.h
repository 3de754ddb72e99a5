#pragma once

#include <cstdint>
#include <string>

namespace tq {

struct Game;

// What a script step can do besides calling the other areas: speak and clear a character away.

/// A character's line, speaker prefix included, from the catalogue key `story.<key>`.
/// "{hero}" in the text stands for the hero's name.
void Say(Game& game, const std::string& key);
/// A hero's line: `heroName` followed by the catalogue text `story.<key>` (which starts with the colon).
void SayHero(Game& game, const std::string& key);
/// The character is gone: its cell becomes plain grass.
void CellToGrass(Game& game, int cell);
/// Adds `amount` to a 16-bit counter (gold, potions) without wrapping round.
void AddTo(int16_t& field, int amount);
/// Adds `amount` to the 32-bit experience without wrapping round.
void AddTo(int32_t& field, int amount);

}  // namespace tq
