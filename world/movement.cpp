#include "world/movement.h"

#include "character/merchant.h"
#include "core/game.h"
#include "world/tile_codes.h"

namespace tq {

void Move(Game& game, int d) {
  GameState& st = game.state;
  Element& sprite = game.screen.Image3;
  // A closed border keeps the hero inside; a map without one (a damaged save, a hand-edited
  // cell) must still never let a step read past the grid or wrap to the other edge, so such a
  // step is blocked like a wall.
  const int q = StepTarget(st.playerCell, d);
  const int c = q < 0 ? tile::kTree : st.map.code[q];

  if (c == tile::kCharacter) {
    st.talkCell = static_cast<int16_t>(q);
    game.session.conversationPending = true;
  } else if (IsBlockingTile(c)) {
    // the hero stays; only the reveal below
  } else if (c == tile::kMerchant) {
    OpenMerchant(game);
    st.encounterCell = static_cast<int16_t>(q);
  } else {
    if (c == tile::kGrass) sprite.picture = game.screen.Image17[0].picture;
    if (c == tile::kDirt) sprite.picture = game.screen.Image17[1].picture;
    // The sprite moves from where it stands, one cell's width.
    if (d == -1 || d == 1)
      sprite.left += d * kCellTwips;
    else
      sprite.top += (d / kMapColumns) * kCellTwips;
    st.playerCell = static_cast<int16_t>(q);
  }
  RevealAroundPlayer(game);
}

void RevealAroundPlayer(Game& game) {
  GameState& st = game.state;
  const int p = st.playerCell;
  if (p < 0 || p >= kMapCells) return;
  // Left, right, up, the two upper corners, down, the two lower corners. A neighbour beyond the
  // grid's edge does not exist; the cell across a row end is not a neighbour.
  static constexpr int kRing[8][2] = {{0, -1}, {0, 1}, {-1, 0}, {-1, 1}, {-1, -1}, {1, 0}, {1, -1}, {1, 1}};
  const int row = p / kMapColumns, column = p % kMapColumns;
  for (const auto& [dr, dc] : kRing) {
    const int r = row + dr, c = column + dc;
    if (r < 0 || r >= kMapRows || c < 0 || c >= kMapColumns) continue;
    st.map.fog[r * kMapColumns + c] = false;
  }
}

void PlaceSpriteOnPlayerCell(Game& game) {
  const int p = game.state.playerCell;
  game.screen.Image3.move(p % kMapColumns * kCellTwips, p / kMapColumns * kCellTwips);
}

}  // namespace tq
