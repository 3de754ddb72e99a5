#include "core/game.h"
#include "world/movement.h"
#include "world/tile_codes.h"

namespace tq {

void MonsterAnimationTick(Game& game) {
  MapGrid& m = game.state.map;
  // Only the picture walks: the code, and with it the kind of fight, never changes. Monsters
  // still under fog keep their frame until the hero uncovers them.
  for (int i = 0; i < kMapCells; ++i) {
    if (m.fog[i]) continue;
    int16_t& shown = m.picture[i];
    switch (shown) {
      case tile::kGrassMonster:
        shown = tile::kGrassMonsterFixed;
        break;
      case tile::kGrassMonsterFixed:
        shown = tile::kGrassMonster;
        break;
      case tile::kDirtMonsterFixed:
        shown = tile::kDirtMonster;
        break;
      case tile::kDirtMonster:
        shown = tile::kDirtMonsterFixed;
        break;
      default:
        break;
    }
  }
}

}  // namespace tq
