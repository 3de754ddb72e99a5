// The per-key record of a fight, the lesson drawn from it, the model across fights and the
// suggested difficulty.
#include "coach/coach_model.h"

#include <gtest/gtest.h>

#include "coach/coach.h"
#include "coach/letter_training.h"
#include "coach/suggested_difficulty.h"
#include "core/text_catalogue.h"
#include "tests/support/test_game.h"

namespace tq {

namespace {

struct Key {
  char expected, pressed;
  bool right;
  int64_t at;
};

FightRecord recordOf(std::initializer_list<Key> keys) {
  FightKeys k;
  for (const Key& key : keys) k.record(key.expected, key.pressed, key.right, key.at);
  return MakeFightRecord(k);
}

const LetterRow* letterRow(const FightRecord& f, char c) {
  for (const LetterRow& r : f.letters)
    if (r.letter == c) return &r;
  return nullptr;
}

}  // namespace

TEST(FightKeys, EveryKeyCountsUnderTheLetterItWasMeantFor) {
  // Select with Q, type E right, slip W for E (the letter goes back), Shift for E, E again;
  // a head letter that chose nothing (K); then a pause of 5 s before the last right E.
  const FightRecord f = recordOf({{0, 'Q', true, 1000},
                                  {'E', 'E', true, 1300},
                                  {'R', 'W', false, 1500},
                                  {'E', 16, false, 1600},
                                  {'E', 'E', true, 1800},
                                  {0, 'K', false, 2000},
                                  {'E', 'E', true, 7000}});
  EXPECT_EQ(f.keys, 7);
  EXPECT_EQ(f.rightKeys, 4);
  EXPECT_EQ(f.durationMs, 6000);
  int presses = 0;
  for (const LetterRow& r : f.letters) presses += static_cast<int>(r.tally.presses);
  EXPECT_EQ(presses, f.keys);  // every key lies under some letter
  const LetterRow* e = letterRow(f, 'E');
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->tally.presses, 4);
  EXPECT_EQ(e->tally.slips, 1);
  // Its right presses after 300 and 200 ms; the one after the 5 s pause is no typing time.
  EXPECT_EQ(e->tally.timed, 2);
  EXPECT_DOUBLE_EQ(e->tally.meanMs(), 250);
  EXPECT_EQ(letterRow(f, 'Q')->tally.timed, 0);  // the fight's first key has no gap
  EXPECT_EQ(letterRow(f, 'K')->tally.slips, 1);
  ASSERT_EQ(f.slips.size(), 3u);  // (none, K), (E, other key), (R, W)
  EXPECT_EQ(MostFrequentSlip(f)->expected, 'E');
  EXPECT_EQ(MostFrequentSlip(f)->pressed, 0);
}

TEST(FightKeys, LessonNamesTheSlowestLetterAndTheCommonestSlip) {
  TextCatalogue texts;
  texts.loadDirectory(std::filesystem::path(TQ_TEST_SOURCE_DIR) / ".." / "data" / "texts");
  struct Case {
    const char* what;
    FightRecord fight;
    std::string lesson;
  } cases[] = {
      {"no keys", recordOf({}), ""},
      {"one key: nothing timed, no slip", recordOf({{0, 'A', true, 0}}), ""},
      {"right keys only", recordOf({{0, 'A', true, 0}, {'Q', 'Q', true, 600}, {'B', 'B', true, 800}}),
       "najwolniejsza litera: Q"},
      {"W twice for E, X once for E; S is the slowest",
       recordOf({{0, 'S', true, 0},
                 {'E', 'W', false, 100},
                 {0, 'S', true, 1100},
                 {'E', 'W', false, 1200},
                 {'E', 'X', false, 1300},
                 {'E', 'E', true, 1400}}),
       "najwolniejsza litera: S · najczęstsza pomyłka: W zamiast E"},
      {"a slip only", recordOf({{0, 'A', false, 0}, {'B', 'C', false, 100}}), "najczęstsza pomyłka: C zamiast B"},
  };
  for (const Case& c : cases) EXPECT_EQ(FightLesson(texts, c.fight), c.lesson) << c.what;
}

TEST(FightKeys, TrainingLessonCountsSlipsWithPolishPluralsAndKeepsEachEntryWhole) {
  TextCatalogue texts;
  texts.loadDirectory(std::filesystem::path(TQ_TEST_SOURCE_DIR) / ".." / "data" / "texts");
  const std::pair<int64_t, const char*> plurals[] = {
      {0, "pomyłek"},  {1, "pomyłka"},  {2, "pomyłki"},  {4, "pomyłki"},  {5, "pomyłek"},   {11, "pomyłek"},
      {12, "pomyłek"}, {14, "pomyłek"}, {21, "pomyłek"}, {22, "pomyłki"}, {104, "pomyłki"}, {112, "pomyłek"}};
  for (const auto& [n, word] : plurals) EXPECT_EQ(SlipCount(texts, n), std::to_string(n) + " " + word) << n;

  // Q: slipped twice, typed right after 400 and 420 ms; Z never came up in the fight.
  const FightRecord f = recordOf({{0, 'A', true, 0},
                                  {'Q', 'W', false, 100},
                                  {'Q', 'E', false, 200},
                                  {'Q', 'Q', true, 600},
                                  {'Q', 'Q', true, 1020}});
  const std::string lesson = TrainingLesson(texts, f, "QZ");
  EXPECT_EQ(lesson, "Q:\u00A02\u00A0pomyłki,\u00A0410\u00A0ms · Z:\u00A0ani\u00A0razu");
  // The lesson line breaks only between entries: no plain space inside "Q: … ms".
  EXPECT_EQ(lesson.substr(0, lesson.find(" · ")).find(' '), std::string::npos);
}

TEST(CoachModel, AddsFightsUpAndKeepsTheLastHundred) {
  CoachModel m;
  for (int i = 0; i < 150; ++i) {
    FightRecord f = recordOf({{0, 'A', true, 0}, {'B', 'C', false, 100}, {'B', 'B', true, 300}});
    f.wpm = i;
    m.add(f);
  }
  EXPECT_EQ(m.fights, 150);
  EXPECT_EQ(m.keys, 450);
  EXPECT_EQ(m.letters[1].presses, 300);
  EXPECT_EQ(m.letters[1].slips, 150);
  EXPECT_DOUBLE_EQ(m.bestWpm, 149);
  ASSERT_EQ(m.recent.size(), kRecentFights);
  EXPECT_DOUBLE_EQ(m.recent.front().wpm, 50);
  const auto top = m.topSlips(5);
  ASSERT_EQ(top.size(), 1u);
  EXPECT_EQ(top[0].expected, 'B');
  EXPECT_EQ(top[0].count, 150);
}

TEST(SuggestedDifficulty, BlowTimesFollowTheBar) {
  // Factor 100, speed 12: steps 34, 22 and 16 twips fill the bar from 1 in 33, 50 and 69 ticks.
  EXPECT_DOUBLE_EQ(AverageBlowMs(100, 12), 0.35 * 3300 + 0.30 * 5000 + 0.35 * 6900);
  // A sure typist types the average block (2, 3 or 4 keys) in three keys' time.
  EXPECT_NEAR(AverageBlockMs(60, 1.0, false), 3 * 200, 1e-9);
  EXPECT_NEAR(AverageBlockMs(60, 1.0, true), 2 * 200, 1e-9);
  // Each slip takes a letter back: 50% right is a walk that needs 12 keys for three letters.
  EXPECT_NEAR(AverageBlockMs(60, 0.5, false), (0.35 * 6 + 0.30 * 12 + 0.35 * 20) * 200, 1e-9);
}

TEST(SuggestedDifficulty, SlowerOrLessAccurateTypistsGetEasierFactors) {
  // The same enemies (two of speed 20) for every typist; a larger factor is easier.
  int previous = 1000;
  for (int wpm : {10, 20, 30, 45, 60, 75, 90}) {
    const DifficultyChoice c = SuggestDifficulty(wpm, 0.9, 20, 2, false);
    EXPECT_LE(c.factor, previous) << wpm;
    EXPECT_GE(c.factor, 51);
    EXPECT_LE(c.factor, 301);
    // The choice is one the panel can set: a preset, or "Własny:" at its percentage.
    if (c.option == 3)
      EXPECT_EQ(c.factor, 351 - 2 * c.percent);
    else
      EXPECT_EQ(c.factor, (std::array<int, 3>{200, 150, 100})[c.option]);
    previous = c.factor;
  }
  EXPECT_GT(SuggestDifficulty(30, 0.9, 20, 2, false).factor, SuggestDifficulty(90, 0.9, 20, 2, false).factor);
  EXPECT_GT(SuggestDifficulty(40, 0.7, 20, 2, false).factor, SuggestDifficulty(40, 0.98, 20, 2, false).factor);
  // Reflexes shorten every block: the same typist can take a harder setting.
  EXPECT_LT(SuggestDifficulty(40, 0.9, 20, 2, true).factor, SuggestDifficulty(40, 0.9, 20, 2, false).factor);
}

TEST(SuggestedDifficulty, NeedsTenFightsWithASpeed) {
  CoachModel m;
  FightRecord f;
  f.wpm = 40;
  f.accuracy = 90;
  f.enemySpeed = 20;
  f.enemies = 2;
  for (int i = 0; i < 9; ++i) m.add(f);
  FightRecord silent;  // a fight without two keys has no speed and does not count
  m.add(silent);
  EXPECT_FALSE(SuggestedDifficulty(m, false));
  m.add(f);
  ASSERT_TRUE(SuggestedDifficulty(m, false));
  EXPECT_EQ(SuggestedDifficulty(m, false)->factor, SuggestDifficulty(40, 0.9, 20, 2, false).factor);
}

}  // namespace tq
