// The suggested difficulty that plays the fights ahead: slower typists are sent to easier
// settings, and the slowest of them, on the setting proposed, gets through chapter 1's gate.
#include <gtest/gtest.h>

#include <memory>

#include "bot/fight_simulator.h"
#include "coach/coach.h"
#include "coach/reference_fights.h"
#include "tests/support/runner_driver.h"
#include "tests/support/test_game.h"

namespace tq {

namespace {

constexpr int kHardestFactor = 51;  // "Własny:" at 150%

// A new game in chapter 1 after ten rat fights typed at `wpm` with 97% right, as the window and
// the runner set it up: with the bot's fight simulator.
struct ChapterOneTypist : TestGame, RunnerDriver {
  explicit ChapterOneTypist(double wpm) : RunnerDriver(game, media) {
    game.simulator = std::make_shared<BotFightSimulator>(game.files);
    run("wait 1000\nclick Command1\nclick Command19\nclick Command4\nwait 300");
    FightRecord rat;
    rat.chapter = 1;
    rat.level = 1;
    rat.wpm = wpm;
    rat.accuracy = 97;
    rat.enemySpeed = 6;
    rat.enemies = 1;
    for (int i = 0; i < 10; ++i) CoachOf(game).model.add(rat);
  }
};

}  // namespace

TEST(PlannedDifficulty, SlowerTypistsAreSentToStrictlyEasierSettings) {
  struct Case {
    double wpm;
    int factor = 0;
  };
  Case cases[] = {{30}, {45}, {60}, {90}};
  for (Case& c : cases) {
    ChapterOneTypist t(c.wpm);
    const std::optional<Suggestion> s = PlayerSuggestion(t.game);
    ASSERT_TRUE(s) << c.wpm;
    EXPECT_TRUE(s->wins) << c.wpm;
    EXPECT_DOUBLE_EQ(s->pace.wpm, c.wpm);
    c.factor = s->choice.factor;
  }
  for (size_t i = 1; i < std::size(cases); ++i) {
    const Case &slower = cases[i - 1], &faster = cases[i];
    // Two typists may share only the hardest setting there is.
    if (slower.factor == kHardestFactor && faster.factor == kHardestFactor) continue;
    EXPECT_GT(slower.factor, faster.factor) << slower.wpm << " and " << faster.wpm << " wpm";
  }
}

TEST(PlannedDifficulty, TheSlowTypistWinsTheGateFightOnTheSettingProposed) {
  ChapterOneTypist t(30);
  const std::optional<Suggestion> s = PlayerSuggestion(t.game);
  ASSERT_TRUE(s);
  t.run("move Label37\nclick Label46\nclick ApplySuggestion\nclick Command15");
  ASSERT_EQ(t.game.state.difficultyFactor, s->choice.factor);

  SimulatedFight gate;
  for (const SimulatedFight& f : LoadReferenceFights(t.game.files.dataSubdir("coach") / kReferenceFightsFile))
    if (f.chapter == 1 && f.cell == 65) gate = f;
  ASSERT_EQ(gate.cell, 65) << "the reference heroes lack the gate fight";
  // Seeds of its own, not those the suggestion was worked out with, at the player's own pace.
  BotFightSimulator fights(t.game.files);
  int won = 0;
  for (uint64_t seed : {1, 2, 3}) won += fights.wins(gate, t.game.state.difficultyFactor, 30, 0.97, seed) ? 1 : 0;
  EXPECT_GE(won, 2);
}

}  // namespace tq
