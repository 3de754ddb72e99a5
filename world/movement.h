#pragma once

namespace tq {

struct Game;

/// One step in direction d (-1 left, +1 right, -33 up, +33 down), with collision and reveal.
void Move(Game& game, int d);
/// Uncovers the eight cells around `playerCell`.
void RevealAroundPlayer(Game& game);
/// Places the hero's sprite `Image3` on `playerCell`.
void PlaceSpriteOnPlayerCell(Game& game);
/// Timer11: swaps the two frames of every uncovered monster cell.
void MonsterAnimationTick(Game& game);

}  // namespace tq
