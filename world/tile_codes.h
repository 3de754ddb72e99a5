#pragma once

#include <cstdint>
#include <string>

#include "core/game_state.h"

namespace tq {

/// Tile codes of the chapter maps: what a cell shows and what it does.
namespace tile {
constexpr int16_t kDirt = 0;                ///< plain dirt; the hero's sprite turns to the dirt variant
constexpr int16_t kStonyDirt = 1;           ///< dirt with scattered stones
constexpr int16_t kRockFirst = 2;           ///< first of the rock-wall pieces on dirt (blocking)
constexpr int16_t kRockLast = 9;            ///< last of the rock-wall pieces on dirt
constexpr int16_t kLushGrass = 10;          ///< grass with darker blades
constexpr int16_t kGrass = 11;              ///< plain grass; the sprite turns to the grass variant
constexpr int16_t kFloor = 12;              ///< plain grey floor
constexpr int16_t kTree = 13;               ///< tree on grass (blocking)
constexpr int16_t kMerchant = 14;           ///< merchant on grass: a step towards it opens the shop
constexpr int16_t kGrassMonster = 15;       ///< random grass fight; grass creature, first frame
constexpr int16_t kDirtMonster = 16;        ///< random dirt fight; dirt creature, first frame
constexpr int16_t kDirtMonsterFixed = 17;   ///< fixed dirt fight; dirt creature, second frame
constexpr int16_t kGrassMonsterFixed = 18;  ///< fixed grass fight; grass creature, second frame
constexpr int16_t kCharacter = 19;          ///< a character on grass: a step towards it starts a conversation
constexpr int16_t kEmpty = 20;              ///< no picture, walkable
constexpr int16_t kDarkPersonOnDirt = 21;   ///< scenery, walkable
constexpr int16_t kFairPersonOnDirt = 22;   ///< scenery, walkable
}  // namespace tile

/// Rock and trees stop the hero.
constexpr bool IsBlockingTile(int code) {
  return code == tile::kTree || (code >= tile::kRockFirst && code <= tile::kRockLast);
}
/// The four monster codes.
constexpr bool IsMonsterTile(int code) { return code >= tile::kGrassMonster && code <= tile::kGrassMonsterFixed; }

/// Picture key of tile code `code`: "tile/<code>".
inline std::string TilePictureKey(int code) { return "tile/" + std::to_string(code); }

/// Picture keys of the hero's sprite: it bakes in the ground behind him.
inline constexpr const char* kHeroOnGrass = "hero/grass";
inline constexpr const char* kHeroOnDirt = "hero/dirt";

/// The cell one step from `cell` in direction d (-1, +1, -33, +33), or -1 when that step would
/// leave the grid or wrap round a row end.
constexpr int StepTarget(int cell, int d) {
  if (cell < 0 || cell >= kMapCells) return -1;
  const int column = cell % kMapColumns;
  if ((d == -1 && column == 0) || (d == 1 && column == kMapColumns - 1)) return -1;
  if (d != -1 && d != 1 && d != -kMapColumns && d != kMapColumns) return -1;
  const int q = cell + d;
  return q >= 0 && q < kMapCells ? q : -1;
}

}  // namespace tq
