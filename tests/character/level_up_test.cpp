// Experience thresholds, one level per check, the level-up panel and its "Gotowe".
#include <gtest/gtest.h>

#include "character/character_sheet.h"
#include "tests/character/hero_fixture.h"

namespace tq::test {

TEST(LevelUp, ThresholdsGrowBy100TimesTheNewLevel) {
  HeroGame t;
  t.createHero();
  GameState& st = t.game.state;
  // One point short of the first threshold: no level, no panel, no fanfare.
  st.experience = 99;
  RefreshCharacterSheet(t.game);
  EXPECT_EQ(st.level, 1);
  EXPECT_FALSE(t.game.screen.Frame3.visible);
  EXPECT_EQ(t.mediaCount("fanfare.wav", "play"), 0);

  // 50 × L × (L + 1) to reach level L + 1.
  const int32_t expected[] = {100, 300, 600, 1000, 1500, 2100, 2800, 3600, 4500, 5500, 6600};
  // Setting experience exactly to the threshold must raise one level each time; for example, level
  // 3 needs 50 × 3 × 4 = 600.
  for (int level = 1; level <= 10; ++level) {
    ASSERT_EQ(st.nextLevelExperience, expected[level - 1]) << "level " << level;
    st.experience = st.nextLevelExperience;
    RefreshCharacterSheet(t.game);
    ASSERT_EQ(st.level, level + 1);
    ASSERT_TRUE(t.game.screen.Frame3.visible);
    // The ability panel shows at levels 3, 6 and 9; (level + 1) / 3 - 1 picks 0, 1 or 2 from the
    // choices, and Command17 takes the pick so Command5 can close the panel.
    if (t.game.screen.Frame19.visible) {
      const int choice[] = {7, 3, 2};  // Nauka, Paraliż, Ognista kula at levels 3, 6, 9
      t.game.screen.List3.selected = choice[(level + 1) / 3 - 1];
      t.click("List3");
      t.click("Command17");
    }
    t.click("Command5");
  }
  // After ten levels the hero is at 11 and needs 50 × 11 × 12 = 6600; the fanfare played once per
  // level.
  EXPECT_EQ(st.nextLevelExperience, expected[10]);
  EXPECT_EQ(t.mediaCount("fanfare.wav", "play"), 10);
}

TEST(LevelUp, OneLevelPerCheckAndGotoweChecksAgain) {
  HeroGame t;
  t.createHero();
  GameState& st = t.game.state;
  // 650 is past both 300 and the following threshold of 600, yet one check raises only one level.
  st.level = 2;
  st.nextLevelExperience = 300;
  st.experience = 650;
  RefreshCharacterSheet(t.game);
  EXPECT_EQ(st.level, 3);
  EXPECT_EQ(st.nextLevelExperience, 600);
  EXPECT_TRUE(t.game.screen.Frame19.visible);
  t.game.screen.List3.selected = 1;
  t.click("Command17");
  // "Gotowe" runs the check again: 650 ≥ 600 gives level 4 with threshold 50 × 4 × 5 = 1000, and
  // the panel reopens without the ability choice.
  t.click("Command5");
  EXPECT_EQ(st.level, 4);
  EXPECT_EQ(st.nextLevelExperience, 1000);
  EXPECT_TRUE(t.game.screen.Frame3.visible);
  EXPECT_FALSE(t.game.screen.Frame19.visible);
  // 650 < 1000, so this "Gotowe" closes the panel at level 4.
  t.click("Command5");
  EXPECT_EQ(st.level, 4);
  EXPECT_FALSE(t.game.screen.Frame3.visible);
}

TEST(LevelUp, PanelResetsTokensAndShowsTheAttributes) {
  HeroGame t;
  t.createHero();  // 6 / 7 / 8
  const Screen& s = t.game.screen;
  t.game.state.experience = 100;
  RefreshCharacterSheet(t.game);
  EXPECT_EQ(s.Label6[8].caption, "1");  // the sheet is written before the level check
  for (int j = 0; j < 3; ++j) {
    // Every token returns to its home row, spread from left to right.
    EXPECT_EQ(s.Label3[j].top, 2520) << j;
  }
  EXPECT_EQ(s.Label3[0].left, 840);
  EXPECT_EQ(s.Label3[1].left, 1400);
  EXPECT_EQ(s.Label3[2].left, 1920);
  // The value boxes show the current attributes, not the base of 5 used at creation.
  EXPECT_EQ(s.Label4[0].caption, "6");
  EXPECT_EQ(s.Label4[1].caption, "7");
  EXPECT_EQ(s.Label4[2].caption, "8");
  EXPECT_TRUE(s.Command5.visible);
  EXPECT_TRUE(s.Command5.enabled);
  EXPECT_FALSE(s.Frame19.visible);

  // +3 on endurance (7 → 10) and +1 on intelligence (8 → 9); life becomes 3 × 10 = 30 and mana 9.
  t.drag("Label3(2)", "Label4(1)");
  t.drag("Label3(0)", "Label4(2)");
  t.click("Command5");
  const GameState& st = t.game.state;
  EXPECT_EQ(st.strength, 6);
  EXPECT_EQ(st.endurance, 10);
  EXPECT_EQ(st.intelligence, 9);
  EXPECT_EQ(st.maxLife, 30);
  EXPECT_EQ(st.maxMana, 9);
  EXPECT_EQ(s.Label6[1].caption, "10");
  EXPECT_EQ(s.Label6[6].caption, "30");
  // "Gotowe" rewrites the sheet, which now shows level 2.
  EXPECT_EQ(s.Label6[8].caption, "2");
}

TEST(LevelUp, GotoweWithEveryTokenHomeKeepsTheAttributes) {
  HeroGame t;
  t.createHero();
  t.game.state.experience = 120;
  RefreshCharacterSheet(t.game);
  // 120 is below the new threshold of 300, so "Gotowe" closes the panel with no further level and
  // nothing added.
  t.click("Command5");
  EXPECT_EQ(t.game.state.level, 2);
  EXPECT_EQ(t.game.state.strength, 6);
  EXPECT_EQ(t.game.state.endurance, 7);
  EXPECT_EQ(t.game.state.intelligence, 8);
}

TEST(LevelUp, LevelFiveSetsTheStoryFlagOnlyThen) {
  HeroGame t;
  t.createHero();
  GameState& st = t.game.state;
  st.level = 3;
  st.nextLevelExperience = 600;
  st.experience = 600;
  RefreshCharacterSheet(t.game);
  EXPECT_EQ(st.level, 4);
  // Reaching level 4 leaves flag 2 unset; only level 5 sets it.
  EXPECT_FALSE(st.storyFlags[2]);
  t.click("Command5");
  st.experience = 1000;
  RefreshCharacterSheet(t.game);
  EXPECT_EQ(st.level, 5);
  EXPECT_TRUE(st.storyFlags[2]);
}

TEST(LevelUp, AbilityPanelEveryThirdLevelUntilAllAreOwned) {
  HeroGame t;
  t.createHero();
  GameState& st = t.game.state;
  const Screen& s = t.game.screen;
  for (int16_t reached : {2, 4, 5, 7, 8, 10, 11}) {
    // Forcing the level leaves nextLevelExperience unchanged; setting experience equal to it makes
    // the check pass for exactly one level.
    st.level = static_cast<int16_t>(reached - 1);
    st.experience = st.nextLevelExperience;
    RefreshCharacterSheet(t.game);
    ASSERT_EQ(st.level, reached);
    EXPECT_FALSE(s.Frame19.visible) << reached;
    t.click("Command5");
  }
  for (int16_t reached : {3, 6, 9, 12, 33}) {
    st.level = static_cast<int16_t>(reached - 1);
    st.experience = st.nextLevelExperience;
    RefreshCharacterSheet(t.game);
    EXPECT_TRUE(s.Frame19.visible) << reached;
    // While the ability panel shows, Command5 is disabled and clicking it leaves Frame3 open.
    EXPECT_FALSE(s.Command5.enabled) << reached;
    t.click("Command5");  // held back until an ability is chosen
    EXPECT_TRUE(s.Frame3.visible);
    // The panel is dismissed by hand without a choice, so no ability is gained before the next
    // level is tested.
    t.game.screen.Frame19.hide();
    t.game.screen.Command5.enabled = true;
    t.click("Command5");
  }
  // With every ability owned, a multiple of three (36) skips the ability panel and "Gotowe" stays
  // enabled.
  st.abilities.fill(true);
  st.level = 35;
  st.experience = st.nextLevelExperience;
  RefreshCharacterSheet(t.game);
  EXPECT_EQ(st.level, 36);
  EXPECT_TRUE(s.Frame3.visible);
  EXPECT_FALSE(s.Frame19.visible);
  EXPECT_TRUE(s.Command5.enabled);
}

TEST(LevelUp, ThresholdNeverWrapsPastTheLargestExperience) {
  HeroGame t;
  t.createHero();
  GameState& st = t.game.state;
  st.level = 9000;
  st.nextLevelExperience = 2147000000;
  st.experience = 2147483647;
  // 50 × 9001 × 9002 is far beyond the int32 range, so the threshold is held at 2147483647 instead
  // of wrapping.
  RefreshCharacterSheet(t.game);
  EXPECT_EQ(st.level, 9001);
  EXPECT_EQ(st.nextLevelExperience, 2147483647);
}

}  // namespace tq::test
