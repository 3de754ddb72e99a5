// The monsters' two-frame walk: uncovered cells only, every 400 ms, the code never changes.
#include <gtest/gtest.h>

#include "tests/support/test_game.h"
#include "world/movement.h"

namespace tq {
namespace {

TEST(MonsterAnimation, UncoveredMonstersSwapFramesEvery400msAndKeepTheirCode) {
  TestGame t;
  Game& g = t.game;
  MapGrid& m = g.state.map;
  // Every code once, uncovered, then the four monster codes again under fog.
  for (int i = 0; i < 23; ++i) m.setTile(i, static_cast<int16_t>(i));
  for (int i = 0; i < 4; ++i) {
    m.setTile(100 + i, static_cast<int16_t>(15 + i));
    m.fog[100 + i] = true;
  }
  const MapGrid start = m;
  ASSERT_TRUE(g.timers.enabled(TimerId::Timer11));

  g.advanceBy(399);
  EXPECT_EQ(m.picture, start.picture) << "no tick before 400 ms";
  g.advanceBy(1);
  EXPECT_EQ(m.picture[15], 18);
  EXPECT_EQ(m.picture[18], 15);
  EXPECT_EQ(m.picture[16], 17);
  EXPECT_EQ(m.picture[17], 16);
  for (int i = 0; i < 23; ++i) {
    if (i >= 15 && i <= 18) continue;
    EXPECT_EQ(m.picture[i], i) << "code " << i << " does not walk";
  }
  for (int i = 100; i < 104; ++i) EXPECT_EQ(m.picture[i], start.picture[i]) << "covered cell " << i;
  EXPECT_EQ(m.code, start.code);

  g.advanceBy(400);
  for (int i = 15; i <= 18; ++i) EXPECT_EQ(m.picture[i], i) << "back to the first frame";

  // Uncovered, the covered monster joins the walk at the next tick.
  m.fog[100] = false;
  g.advanceBy(400);
  EXPECT_EQ(m.picture[100], 18);
  EXPECT_EQ(m.picture[101], 16);
  EXPECT_EQ(m.code, start.code);
}

TEST(MonsterAnimation, AFrameLeftOverWhenACellTurnsToGroundIsNotAnimated) {
  TestGame t;
  MapGrid& m = t.game.state.map;
  m.setTile(50, 16);
  MonsterAnimationTick(t.game);
  EXPECT_EQ(m.picture[50], 17);
  m.setTile(50, 0);  // the monster beaten: ground, code and picture
  MonsterAnimationTick(t.game);
  EXPECT_EQ(m.picture[50], 0);
}

}  // namespace
}  // namespace tq
