// The typing line after a fight: speed from the first key to the last, accuracy of every key read.
#include "core/typing_stats.h"

#include <gtest/gtest.h>

#include "combat/enemies/fight_setup.h"
#include "core/key_dispatch.h"
#include "tests/support/runner_driver.h"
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
  // The first line is the speed; the coach's lesson may follow on the next.
  const std::string caption = g.screen.find("TypingStats8")->caption;
  EXPECT_EQ(caption.substr(0, caption.find('\n')),
            "Tempo: 4,0 znaku/s (48 sł./min), celność: " + std::to_string(accuracy) + "%");
  EXPECT_EQ(g.session.typing.keys, 0);
}

}  // namespace tq

namespace tq {

TEST(TypingStats, ThroughTheRunnerAfterAWonFight) {
  struct Run : TestGame, RunnerDriver {
    Run() : RunnerDriver(game, media) {}
  } r;
  // A new hero made through the panels, strong enough to end the fight with one attack.
  r.run(
      "wait 1000\nclick Command1\nclick Command19\nclick Command4\nwait 300\nset strength 200\n"
      "cell 35 16\nkey Space\nwait 1300");
  ASSERT_TRUE(r.visible("Frame7"));
  std::string letters = r.caption("Label20(5)");  // the first attack on the lone, middle enemy
  for (int k = 0; k < 7; ++k)
    if (r.visible("Label25(" + std::to_string(k) + ")")) letters += r.caption("Label25(" + std::to_string(k) + ")");
  // Every key 200 ms apart (five a second, 60 words a minute), all right.
  for (char c : letters) r.run(std::string("wait 200\nkey ") + c);
  r.run("wait 2000");
  ASSERT_TRUE(r.visible("Frame8"));
  const std::string caption = r.caption("TypingStats8");
  EXPECT_EQ(caption.substr(0, caption.find('\n')), "Tempo: 5,0 znaku/s (60 sł./min), celność: 100%");
}

}  // namespace tq
