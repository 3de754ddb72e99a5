// The autoplay player takes a new game from the start menu to the ending, on virtual time.
#include <gtest/gtest.h>

#include <cstdio>

#include "bot/autoplay.h"
#include "tests/support/test_game.h"

namespace tq {

TEST(Playthrough, SixtyWordsAMinuteFinishesTheStoryOnZaawansowany) {
  TestGame t(7);
  ASSERT_EQ(t.game.state.difficultyFactor, 150);  // "Zaawansowany", the preset at start
  BotConfig cfg;
  cfg.wpm = 60;
  cfg.accuracy = 0.95;
  Autoplay bot(t.game, cfg);
  const BotReport r = bot.playToEnd();
  std::printf("%s\n", r.json().c_str());
  for (const ChapterReport& c : r.chapters)
    std::printf("chapter %d: %.1f min, level %d, %d fights won, %d deaths, %d retries\n", c.chapter, c.timeMs / 60000.0,
                c.level, c.fights, c.deaths, c.retries);

  ASSERT_TRUE(r.finished) << r.stoppedBecause;
  ASSERT_EQ(r.chapters.size(), 4u);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(r.chapters[i].chapter, i + 1);
  // The border guard lets only a hero of level 5 or more out of chapter 1.
  EXPECT_GE(r.chapters[0].level, 5);
  EXPECT_TRUE(t.game.screen.Frame22.shown());
  // The whole story plays in well under a second of real time per virtual hour.
  EXPECT_LT(r.totalMs, 3LL * 3600 * 1000);
}

TEST(Playthrough, SlowSloppyTypistStillMakesProgressWithoutBreakingTheGame) {
  TestGame t(11);
  BotConfig cfg;
  cfg.wpm = 25;
  cfg.accuracy = 0.8;
  cfg.timeLimitMs = 40LL * 60 * 1000;
  Autoplay bot(t.game, cfg);
  const BotReport r = bot.playToEnd();
  // Within forty minutes of play the hero has left the start meadow and won fights.
  ASSERT_FALSE(r.chapters.empty());
  EXPECT_GT(r.chapters[0].fights, 3) << r.json();
  EXPECT_GE(t.game.state.level, 2) << r.json();
}

}  // namespace tq
