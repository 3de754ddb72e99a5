// The suggested difficulty that plays the fights ahead: slower typists are sent to easier
// settings, and the slowest of them, on the setting proposed, gets through chapter 1's gate.
#include <gtest/gtest.h>

#include <memory>

#include "bot/fight_simulator.h"
#include "coach/coach.h"
#include "coach/reference_fights.h"
#include "presentation/difficulty.h"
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

// The page plans in slices, one simulated fight a step: the panel says it is working it out until
// the last step, then shows what planning at once gives, after as many fights as it played.
TEST(PlannedDifficulty, APlanMadeInSlicesEndsWhereOneMadeAtOnceDoes) {
  struct Counting : FightSimulator {
    BotFightSimulator bot;
    int fights = 0;
    explicit Counting(const GameFiles& files) : bot(files) {}
    bool wins(const SimulatedFight& f, int16_t factor, double wpm, double accuracy, uint64_t seed) override {
      ++fights;
      return bot.wins(f, factor, wpm, accuracy, seed);
    }
  };
  ChapterOneTypist atOnce(45), inSlices(45);
  auto once = std::make_shared<Counting>(atOnce.game.files);
  auto sliced = std::make_shared<Counting>(inSlices.game.files);
  atOnce.game.simulator = once;
  inSlices.game.simulator = sliced;
  PlanInSlices(inSlices.game);
  atOnce.run("move Label37\nclick Label46");
  inSlices.run("move Label37\nclick Label46");
  Element* line = inSlices.game.screen.find("DifficultySuggestion");
  Element* apply = inSlices.game.screen.find("ApplySuggestion");
  EXPECT_EQ(line->caption, "Proponowany dla Twojego tempa (45 sł./min, 97% celności): liczę…");
  EXPECT_FALSE(apply->enabled);
  int steps = 0;
  while (StepDifficultyPlan(inSlices.game)) {
    ++steps;
    ASSERT_FALSE(apply->enabled);
  }
  EXPECT_EQ(steps + 1, once->fights);
  EXPECT_EQ(sliced->fights, once->fights);
  EXPECT_EQ(line->caption, atOnce.game.screen.find("DifficultySuggestion")->caption);
  EXPECT_TRUE(apply->enabled);
  // Made once, the plan holds until the pace or the fights ahead change.
  EXPECT_FALSE(PlayerSuggestion(inSlices.game)->planning);
  EXPECT_FALSE(StepDifficultyPlan(inSlices.game));
}

}  // namespace tq
