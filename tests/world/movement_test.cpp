// Steps on the grid: collision, the sprite's ground, characters and merchants, the reveal.
#include "world/movement.h"

#include <gtest/gtest.h>

#include <set>

#include "tests/support/test_game.h"
#include "tests/world/map_fixture.h"
#include "world/map_file.h"

namespace tq {
namespace {

// Each test builds a fresh TestGame; `t` is declared before `g`, so the reference binds to an
// already constructed game.
struct Walk : ::testing::Test {
  TestGame t;
  Game& g = t.game;
  // The hero in the middle of a fenced meadow (cell 340, row 10, column 10), map under fog.
  void SetUp() override {
    // Border cells get code 13 (trees) and the inside gets 11 (grass). Full fog means any later
    // reveal can be counted from zero.
    for (int i = 0; i < kMapCells; ++i) g.state.map.setTile(i, test::FencedMeadow()[i]);
    g.state.map.fog.fill(true);
    place(340);
  }
  void place(int cell) {
    g.state.playerCell = static_cast<int16_t>(cell);
    PlaceSpriteOnPlayerCell(g);
    g.screen.Image3.show();
  }
  // Maps the sprite's position back to a cell at 360 units per cell and 33 columns. For example,
  // top 3600 and left 3600 give 10 * 33 + 10 = 340.
  int spriteCell() const { return g.screen.Image3.top / 360 * 33 + g.screen.Image3.left / 360; }
  int uncovered() const {
    int n = 0;
    for (bool f : g.state.map.fog) n += !f;
    return n;
  }
};

// Fog is refilled and the blocked cell is reset to grass on each pass, so each direction starts
// from the same open meadow.
TEST_F(Walk, RockAndTreesStopTheHeroButTheFogStillLifts) {
  for (int code : {2, 3, 4, 5, 6, 7, 8, 9, 13}) {
    SCOPED_TRACE(code);
    for (int d : {-1, 1, -33, 33}) {
      g.state.map.fog.fill(true);
      g.state.map.setTile(340 + d, static_cast<int16_t>(code));
      Move(g, d);
      EXPECT_EQ(g.state.playerCell, 340);
      EXPECT_EQ(spriteCell(), 340);
      // Cell 340 is inside the grid, so all eight neighbours exist and are opened even though the
      // step fails.
      EXPECT_EQ(uncovered(), 8);
      EXPECT_TRUE(g.state.map.fog[340]) << "the hero's own cell is not touched by the reveal";
      g.state.map.setTile(340 + d, 11);
    }
  }
}

// Code 0 turns the sprite to dirt and code 11 turns it to grass. Every other code leaves the
// picture it had before.
TEST_F(Walk, TheSpriteTakesTheGroundOfPlainGrassAndPlainDirtOnly) {
  struct Case {
    int16_t code;
    const char* before;
    const char* after;
  };
  for (Case c :
       {Case{0, "hero/grass", "hero/dirt"}, Case{11, "hero/dirt", "hero/grass"}, Case{1, "hero/grass", "hero/grass"},
        Case{10, "hero/dirt", "hero/dirt"}, Case{12, "hero/grass", "hero/grass"}, Case{12, "hero/dirt", "hero/dirt"},
        Case{21, "hero/grass", "hero/grass"}, Case{22, "hero/dirt", "hero/dirt"}, Case{20, "hero/dirt", "hero/dirt"},
        Case{15, "hero/grass", "hero/grass"}}) {
    SCOPED_TRACE(c.code);
    // The previous case moved the hero to 307, so he is put back on 340 first.
    place(340);
    g.state.map.setTile(307, c.code);
    g.screen.Image3.picture = c.before;
    Move(g, -33);
    EXPECT_EQ(g.state.playerCell, 307) << "every ground code is walkable";
    EXPECT_EQ(spriteCell(), 307);
    EXPECT_EQ(g.screen.Image3.picture, c.after);
    g.state.map.setTile(307, 11);
  }
}

// The path runs 340, 341, 374, 373, 372, 339, 306. The fog must end up lifted on exactly the union
// of the eight-cell rings around each cell the hero stood on.
TEST_F(Walk, EachDirectionMovesTheSpriteOneCellFromWhereItStands) {
  const int left = g.screen.Image3.left, top = g.screen.Image3.top;
  std::set<int> open;
  auto step = [&](int d) {
    Move(g, d);
    for (int r : {-1, 1, -33, -32, -34, 33, 32, 34}) open.insert(g.state.playerCell + r);
  };
  step(1);
  EXPECT_EQ(g.screen.Image3.left, left + 360);
  step(33);
  EXPECT_EQ(g.screen.Image3.top, top + 360);
  step(-1);
  step(-1);
  EXPECT_EQ(g.screen.Image3.left, left - 360);
  step(-33);
  step(-33);
  EXPECT_EQ(g.screen.Image3.top, top - 360);
  EXPECT_EQ(g.state.playerCell, 340 - 1 - 33);
  for (int i = 0; i < kMapCells; ++i) ASSERT_EQ(g.state.map.fog[i], !open.count(i)) << "cell " << i;
}

// A character (19) or a merchant (14) blocks the step. The first sets talkCell and a pending
// conversation. The second sets only encounterCell and leaves talkCell as it was.
TEST_F(Walk, ACharacterIsTalkedToAndAMerchantVisitedFromWhereTheHeroStands) {
  g.state.map.setTile(341, 19);
  g.state.talkCell = 0;
  Move(g, 1);
  EXPECT_EQ(g.state.playerCell, 340);
  EXPECT_EQ(g.state.talkCell, 341);
  EXPECT_TRUE(g.session.conversationPending);
  EXPECT_EQ(uncovered(), 8);

  g.session.conversationPending = false;
  g.state.map.setTile(307, 14);
  g.state.encounterCell = 0;
  Move(g, -33);
  EXPECT_EQ(g.state.playerCell, 340);
  EXPECT_EQ(spriteCell(), 340);
  EXPECT_EQ(g.state.encounterCell, 307);
  EXPECT_FALSE(g.session.conversationPending);
  EXPECT_EQ(g.state.talkCell, 341);
}

TEST_F(Walk, NoStepLeavesTheGridOrWrapsRoundARowEndEvenWithoutABorder) {
  // A map with its border broken open: grass everywhere.
  for (int i = 0; i < kMapCells; ++i) g.state.map.setTile(i, 11);
  struct Case {
    int cell, d;
  };
  // Each case would land off the grid or on another row. For example, 33 - 1 = 32 is the end of
  // row 0, 65 + 1 = 66 starts row 2, and 650 + 33 = 683 is past cell 659.
  for (Case c : {Case{33, -1}, Case{65, 1}, Case{5, -33}, Case{0, -33}, Case{650, 33}, Case{659, 1}, Case{0, -1}}) {
    SCOPED_TRACE(c.cell);
    place(c.cell);
    g.state.map.fog.fill(true);
    Move(g, c.d);
    EXPECT_EQ(g.state.playerCell, c.cell);
    EXPECT_EQ(spriteCell(), c.cell);
  }
  // The reveal on an edge cell opens only real neighbours: nothing across the row end.
  place(33);  // row 1, column 0
  g.state.map.fog.fill(true);
  RevealAroundPlayer(g);
  // The five opened cells are 0, 1, 34, 66 and 67.
  EXPECT_EQ(uncovered(), 5);
  EXPECT_TRUE(g.state.map.fog[32]);  // end of row 0
  EXPECT_TRUE(g.state.map.fog[65]);  // end of row 1
  // A hero off the grid (as a damaged save could leave him) opens nothing and stays put.
  g.state.playerCell = 700;
  g.state.map.fog.fill(true);
  Move(g, -33);
  EXPECT_EQ(g.state.playerCell, 700);
  EXPECT_EQ(uncovered(), 0);
}

}  // namespace
}  // namespace tq
