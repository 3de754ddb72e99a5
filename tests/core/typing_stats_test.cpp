// The typing line after a fight: speed from the first key to the last, accuracy of every key read.
#include <gtest/gtest.h>

#include "combat/enemies/fight_setup.h"
#include "core/key_dispatch.h"
#include "core/typing_stats.h"
#include "tests/support/test_game.h"

namespace tq {

TEST(TypingStats, SummaryLine) {
  EXPECT_EQ(TypingSummary({}), "Ani jednego klawisza w tej walce.");
  EXPECT_EQ(TypingSummary({1000, 1000, 1, 1}), "Celność: 100%");
  // 11 keys over 2.5 s: 10 gaps, 4 keys a second, 48 words a minute; 10 of 11 right.
  EXPECT_EQ(TypingSummary({1000, 3500, 11, 10}), "Tempo: 4,0 znaku/s (48 sł./min), celność: 91%");
  EXPECT_EQ(TypingSummary({0, 6000, 4, 1}), "Tempo: 0,5 znaku/s (6 sł./min), celność: 25%");
}

TEST(TypingStats, ShownUnderTheVictoryAndCountedAfresh) {
  TestGame t;
  Game& g = t.game;
  GameState& st = g.state;
  st.strength = 200;  // every attack kills the weak enemy of cell 135 at once
  st.endurance = 20;
  st.maxLife = 60;
  st.chapter = 1;
  st.encounterCell = 135;
  st.encounterOnGrass = true;
  SetUpFixedGrassFight(g);
  g.advanceBy(1300);  // the opening animation
  ASSERT_TRUE(g.screen.Label20[5].visible);

  // A slip first (V is never offered), then the first attack on the middle enemy, one key every 250 ms.
  KeyDown(g, 16);  // Shift alone is no slip
  KeyDown(g, 'V');
  std::string letters = g.screen.Label20[5].caption;
  for (const Element& e : g.screen.Label25)
    if (e.visible) letters += e.caption;
  for (char c : letters) {
    g.advanceBy(250);
    KeyDown(g, c);
  }
  g.advanceBy(2000);
  ASSERT_TRUE(g.screen.Frame8.visible);
  const int keys = static_cast<int>(letters.size()) + 1;
  const double seconds = 0.25 * static_cast<double>(letters.size());
  const double perSecond = (keys - 1) / seconds;  // 4 a second
  ASSERT_NEAR(perSecond, 4.0, 1e-9);
  const int accuracy = static_cast<int>(std::lround(100.0 * (keys - 1) / keys));
  EXPECT_EQ(g.screen.find("TypingStats8")->caption,
            "Tempo: 4,0 znaku/s (48 sł./min), celność: " + std::to_string(accuracy) + "%");
  EXPECT_EQ(g.session.typing.keys, 0);
}

}  // namespace tq
