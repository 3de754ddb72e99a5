// The difficulty panel: presets, the custom scroll bar, "OK" and setting the panel back on loading.
#include "presentation/difficulty.h"

#include <gtest/gtest.h>

#include "coach/coach.h"
#include "presentation/menus.h"
#include "tests/presentation/script_run.h"

namespace tq {

namespace {
// Returns the index of the one checked Option2 among the four, -1 when none is checked and -2 as
// soon as a second checked one turns up, so a test expecting an index also fails on a double
// selection.
int checkedOption(const Screen& s) {
  int found = -1;
  for (int i = 0; i < 4; ++i)
    if (s.Option2[i].checked) {
      if (found >= 0) return -2;  // two checked at once
      found = i;
    }
  return found;
}
}  // namespace

// A fresh game opens on the 100% preset (option 1) with the bar locked; its range of 25 to 150 is
// what the custom factor is computed from.
TEST(Difficulty, PanelStartsOnAdvancedWithTheBarAtHundredAndLocked) {
  TestGame t;
  const Screen& s = t.game.screen;
  EXPECT_EQ(checkedOption(s), 1);
  EXPECT_EQ(s.Label48.caption, "100%");
  EXPECT_EQ(s.HScroll1.value, 100);
  EXPECT_EQ(s.HScroll1.minimum, 25);
  EXPECT_EQ(s.HScroll1.maximum, 150);
  EXPECT_EQ(s.HScroll1.largeChange, 10);
  EXPECT_FALSE(s.HScroll1.enabled);
  EXPECT_EQ(s.Label47[0].caption, "Wybierz poziom trudności:");
  EXPECT_EQ(s.Label47[1].caption, "Gdzie: 75% - łatwy, 100% - zaawansowany, 125% - wymiatacz.");
}

// The custom factor falls as the percentage rises, twice as fast, as in 351 − 2 × percent: 25%
// gives 351 − 50 = 301 and 150% gives 351 − 300 = 51.
TEST(Difficulty, CustomFactorAtTheBarsEnds) {
  ScriptRun r;
  r.run("move Label37\nclick Label46\nclick Option2(3)\nscroll HScroll1 25\nclick Command15\n");
  EXPECT_EQ(r.state()["difficultyFactor"], 301);
  EXPECT_FALSE(r.game.screen.Frame16.visible);
  r.run("move Label37\nclick Label46\nscroll HScroll1 150\nclick Command15\n");
  EXPECT_EQ(r.state()["difficultyFactor"], 51);
  EXPECT_EQ(r.element("Label48")["caption"], "150%");
}

// Choosing a preset after moving the bar throws the bar's value away: the factor, the caption and
// the locked bar are all the preset's.
TEST(Difficulty, PresetWinsOverAMovedBar) {
  ScriptRun r;
  r.run(
      "set difficultyFactor 100\nmove Label37\nclick Label46\nclick Option2(3)\nscroll HScroll1 40\n"
      "click Option2(1)\nclick Command15\n");
  EXPECT_EQ(r.state()["difficultyFactor"], 150);
  EXPECT_FALSE(r.element("HScroll1")["enabled"]);
  EXPECT_EQ(r.element("Label48")["caption"], "100%");
}

// Each preset's factor is one less than the custom factor of the same percentage: 75% gives 200,
// not 201. Starting from 7 shows that OK overwrites whatever factor was there.
TEST(Difficulty, EveryPresetSetsItsFactorAndPercentage) {
  struct Case {
    int option;
    const char* percent;
    int factor;
  } cases[] = {{0, "75%", 200}, {1, "100%", 150}, {2, "125%", 100}};
  for (const Case& c : cases) {
    ScriptRun r;
    r.run("set difficultyFactor 7\nmove Label37\nclick Label46\nclick Option2(" + std::to_string(c.option) + ")\n");
    EXPECT_EQ(checkedOption(r.game.screen), c.option);
    EXPECT_EQ(r.game.screen.Label48.caption, c.percent);
    r.run("click Command15\n");
    EXPECT_EQ(r.game.state.difficultyFactor, c.factor) << c.option;
  }
}

// Checking the custom option leaves the bar where it was, so the caption still reads 100% until
// the bar is moved.
TEST(Difficulty, CustomOptionUnlocksTheBarAndShowsItsValue) {
  ScriptRun r;
  r.run("move Label37\nclick Label46\nclick Option2(0)\nclick Option2(3)\n");
  EXPECT_EQ(checkedOption(r.game.screen), 3);
  EXPECT_TRUE(r.game.screen.HScroll1.enabled);
  EXPECT_EQ(r.game.screen.Label48.caption, "100%");
  r.run("scroll HScroll1 75\nclick Command15\n");
  // One more than the preset of the same percentage.
  EXPECT_EQ(r.game.state.difficultyFactor, 201);
}

// 351 − 2 × 176 = −1, and 351 − 800 is far below that; both are raised to 1, so no percentage
// yields a factor of zero or below.
TEST(Difficulty, CustomFactorNeverFallsBelowOne) {
  EXPECT_EQ(CustomDifficultyFactor(100), 151);
  EXPECT_EQ(CustomDifficultyFactor(125), 101);
  EXPECT_EQ(CustomDifficultyFactor(175), 1);
  EXPECT_EQ(CustomDifficultyFactor(176), 1);
  EXPECT_EQ(CustomDifficultyFactor(400), 1);
}

// The reverse mapping: the three preset factors select their option with the bar locked, and any
// other factor selects custom with the bar at (351 − factor) / 2, truncated and then held within
// 25..150.
TEST(Difficulty, PanelFollowsALoadedFactor) {
  struct Case {
    int factor;
    int option;
    int value;
    bool barEnabled;
  } cases[] = {
      {200, 0, 75, false},
      {150, 1, 100, false},
      {100, 2, 125, false},
      {301, 3, 25, true},
      {51, 3, 150, true},
      {152, 3, 99, true},  // Int((351 − 152) / 2) = 99
      {201, 3, 75, true},
      // Factors the bar cannot reach show at its nearest end; the factor itself stays as loaded.
      {1, 3, 150, true},
      {-20, 3, 150, true},
      {500, 3, 25, true},
  };
  for (const Case& c : cases) {
    TestGame t;
    Screen& s = t.game.screen;
    // The bar starts in the opposite state, so each case proves the call sets enabled itself
    // rather than leaving it alone.
    s.HScroll1.enabled = !c.barEnabled;  // left over from before the load
    // The factor is stored as a 16-bit value; every case here, including −20 and 500, fits in it.
    t.game.state.difficultyFactor = static_cast<int16_t>(c.factor);
    SetDifficultyPanelFromFactor(t.game);
    EXPECT_EQ(checkedOption(s), c.option) << c.factor;
    EXPECT_EQ(s.HScroll1.value, c.value) << c.factor;
    EXPECT_EQ(s.HScroll1.enabled, c.barEnabled) << c.factor;
    EXPECT_EQ(s.Label48.caption, std::to_string(c.value) + "%") << c.factor;
    // Only the panel follows the factor; a factor out of the bar's reach is never clamped in the
    // state.
    EXPECT_EQ(t.game.state.difficultyFactor, c.factor);
  }
}

// 201 puts the panel on custom with the bar at 75; OK must keep 201 and not turn it into the 75%
// preset's 200.
TEST(Difficulty, OkAfterLoadingACustomFactorKeepsIt) {
  TestGame t;
  t.game.state.difficultyFactor = 201;
  SetDifficultyPanelFromFactor(t.game);
  t.game.screen.Frame16.show();
  t.game.events.click(t.game, "Command15");
  EXPECT_EQ(t.game.state.difficultyFactor, 201);
}

}  // namespace tq

namespace tq {

TEST(Difficulty, SuggestionForThePlayersPaceIsShownAndAppliedOnlyOnRequest) {
  ScriptRun r;
  r.run("move Label37\nclick Label46\n");
  EXPECT_EQ(r.element("DifficultySuggestion")["caption"],
            "Proponowany dla Twojego tempa: pojawi się po 10 walkach (na razie 0).");
  EXPECT_FALSE(r.element("ApplySuggestion")["enabled"]);
  // The panel is closed before the fights are added, so opening it again shows the new suggestion.
  r.run("click Command15\n");

  // Ten slow fights against two enemies of speed 20: an easy setting, which the panel shows
  // but does not take until the button is pressed.
  FightRecord slow;
  slow.wpm = 20;
  slow.accuracy = 85;
  slow.enemySpeed = 20;
  slow.enemies = 2;
  // Ten fights reach the count that the first caption names for a suggestion to appear.
  for (int i = 0; i < 10; ++i) CoachOf(r.game).model.add(slow);
  const DifficultyChoice expected = SuggestDifficulty(20, 0.85, 20, 2, false);
  // The suggestion must differ from the current 150, so that applying it can be told apart from
  // doing nothing.
  ASSERT_GT(expected.factor, 150);
  r.run("move Label37\nclick Label46\n");
  EXPECT_EQ(r.state()["difficultyFactor"], 150);
  const std::string caption = r.element("DifficultySuggestion")["caption"];
  EXPECT_NE(caption.find(std::to_string(expected.percent) + "%"), std::string::npos) << caption;
  r.run("click ApplySuggestion\n");
  EXPECT_EQ(r.state()["difficultyFactor"], expected.factor);
  EXPECT_EQ(checkedOption(r.game.screen), expected.option);
  EXPECT_EQ(r.element("Label48")["caption"], std::to_string(expected.percent) + "%");
  // "OK" keeps what the button chose.
  r.run("click Command15\n");
  EXPECT_EQ(r.state()["difficultyFactor"], expected.factor);
}

}  // namespace tq
