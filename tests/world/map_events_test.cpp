// The map after a won fight: ground, story flags, chapter ends with their title card, the last fight.
#include "world/map_events.h"

#include <gtest/gtest.h>

#include "core/key_dispatch.h"
#include "save/save_game.h"
#include "tests/character/hero_fixture.h"

namespace tq::test {

namespace {

/// A hero on chapter `chapter`'s fenced meadow, just after winning against the monster on `cell`.
struct WonFight : HeroGame {
  WonFight(int chapter, int cell, bool onGrass = true) {
    for (int n = 2; n <= 4; ++n) {
      Codes codes = FencedMeadow();
      codes[40] = static_cast<int16_t>(n);  // a wall piece telling the chapters apart
      WriteFile(dir / ("rozdzial" + std::to_string(n) + ".rpg"), MapText(codes, 33));
    }
    createHero();
    GameState& st = game.state;
    st.chapter = static_cast<int16_t>(chapter);
    st.encounterCell = static_cast<int16_t>(cell);
    st.encounterOnGrass = onGrass;
    st.map.setTile(cell, onGrass ? 15 : 16);
    st.inCombat = true;
    st.enemyHealth = {0, 0, 0};
    st.enemyMaxHealth = {30, 20, 10};
    st.enemyReward = {5, 6, 7};
    game.screen.Frame7.show();
    game.screen.Frame8.show();
  }
};

}  // namespace

TEST(ReturnToMap, MonsterCellBecomesItsGroundAndTheFightCloses) {
  for (bool onGrass : {true, false}) {
    WonFight t(1, 36, onGrass);
    t.game.state.experience = 100;
    const int surface = t.surfaceMusic();
    KeyDown(t.game, vk::kLeft);  // any key: it never moves the hero
    EXPECT_EQ(t.surfaceMusic(), surface + 1);
    const GameState& st = t.game.state;
    EXPECT_EQ(st.map.code[36], onGrass ? 11 : 0);
    EXPECT_EQ(st.map.picture[36], onGrass ? 11 : 0);
    EXPECT_EQ(st.playerCell, 34);
    EXPECT_FALSE(st.inCombat);
    EXPECT_FALSE(t.game.screen.Frame7.visible);
    EXPECT_FALSE(t.game.screen.Frame8.visible);
    EXPECT_EQ(st.enemyMaxHealth, (std::array<int16_t, 3>{0, 0, 0}));
    EXPECT_EQ(st.enemyReward, (std::array<int16_t, 3>{0, 0, 0}));
    // The refresh ran its level check.
    EXPECT_EQ(st.level, 2);
    EXPECT_TRUE(t.game.screen.Frame3.visible);
  }
}

TEST(ReturnToMap, NoTimerOfTheFightTicksOnAfterIt) {
  // The killing blow restarted a re-arm timer and a paralysis still had seconds to run.
  WonFight t(1, 36);
  Timers& timers = t.game.timers;
  timers.start(TimerId::Timer7);
  timers.setInterval(TimerId::Timer16_2, 7000);
  timers.start(TimerId::Timer16_2);
  t.game.screen.Shape5[2].show();
  KeyDown(t.game, vk::kSpace);
  for (TimerId id :
       {TimerId::Timer6, TimerId::Timer7, TimerId::Timer8, TimerId::Timer16_0, TimerId::Timer16_1, TimerId::Timer16_2})
    EXPECT_FALSE(timers.enabled(id)) << Timers::name(id);
  EXPECT_FALSE(t.game.screen.Shape5[2].visible);
}

TEST(ReturnToMap, UndergroundChaptersGetTheirOwnMusic) {
  for (int chapter : {2, 4}) {
    WonFight t(chapter, 36);
    const int surface = t.surfaceMusic();
    t.click("Label19(0)");
    EXPECT_EQ(t.surfaceMusic(), surface);
    EXPECT_EQ(t.mediaCount("podziemia.mid", "play"), 1);
  }
}

TEST(ReturnToMap, ResultLinesReturnTheDeathTitleDoesNot) {
  WonFight t(1, 36);
  t.click("Label19(1)");
  EXPECT_TRUE(t.game.state.inCombat);
  t.click("Label35(0)");
  EXPECT_FALSE(t.game.state.inCombat);
  WonFight u(1, 36);
  u.click("Label19(0)");
  EXPECT_FALSE(u.game.state.inCombat);
  // Without the victory panel a stray click changes nothing.
  u.game.state.inCombat = true;
  u.click("Label19(0)");
  EXPECT_TRUE(u.game.state.inCombat);
}

TEST(ReturnToMap, ParticularVictoriesSetTheirStoryFlags) {
  struct Case {
    int chapter, cell, flag;
  };
  const Case cases[] = {{2, 64, 4},  {3, 64, 9},  {3, 130, 10}, {1, 46, 0},   {3, 274, 6},
                        {1, 64, -1}, {4, 64, -1}, {2, 130, -1}, {1, 274, -1}, {2, 46, -1}};
  for (const Case& c : cases) {
    WonFight t(c.chapter, c.cell);
    t.click("Label19(0)");
    for (int f = 0; f <= 100; ++f)
      EXPECT_EQ(t.game.state.storyFlags[f], f == c.flag)
          << "chapter " << c.chapter << " cell " << c.cell << " flag " << f;
  }
}

TEST(ReturnToMap, CellSixtyFiveEndsChapterOneWithTheTitleCard) {
  WonFight t(1, 65);
  GameState& st = t.game.state;
  Screen& s = t.game.screen;
  t.click("Label19(0)");
  EXPECT_TRUE(s.Frame21.visible);
  EXPECT_EQ(s.Label56.caption, "Rozdział 2");
  EXPECT_EQ(t.mediaCount("gong.wav", "play"), 1);
  EXPECT_EQ(t.mediaCount("podziemia.mid", "play"), 1);
  EXPECT_EQ(s.Image3.left, -1000);
  for (bool covered : st.map.fog) ASSERT_TRUE(covered);
  EXPECT_TRUE(t.game.timers.enabled(TimerId::Timer18));
  // The old chapter lasts until the card expires; the fight is over all the same.
  EXPECT_EQ(st.chapter, 1);
  EXPECT_EQ(st.map.code[65], 11);
  EXPECT_FALSE(st.inCombat);

  // Keys under the card neither walk nor fight.
  st.map.setTile(35, 15);
  KeyDown(t.game, vk::kRight);
  EXPECT_EQ(st.playerCell, 34);
  EXPECT_FALSE(st.inCombat);

  t.game.advanceBy(4999);
  EXPECT_TRUE(s.Frame21.visible);
  EXPECT_EQ(st.chapter, 1);
  t.game.advanceBy(1);
  EXPECT_FALSE(s.Frame21.visible);
  EXPECT_FALSE(t.game.timers.enabled(TimerId::Timer18));
  EXPECT_EQ(st.chapter, 2);
  EXPECT_EQ(st.playerCell, 34);
  EXPECT_EQ(st.map.code[40], 2);
  EXPECT_EQ(s.Image3.left, 360);
  EXPECT_EQ(s.Image3.top, 360);
  EXPECT_TRUE(st.map.fog[34]);
  EXPECT_FALSE(st.map.fog[35]);
  // The underground chapter arrives with the underground tune.
  EXPECT_TRUE(t.media.playing(11));
  EXPECT_FALSE(t.media.playing(9));
  EXPECT_FALSE(t.media.playing(10));
}

TEST(ReturnToMap, CellSixHundredTwentySixEndsChapterTwo) {
  WonFight t(2, 626, false);
  t.click("Label19(0)");
  EXPECT_EQ(t.game.screen.Label56.caption, "Rozdział 3");
  EXPECT_EQ(t.game.state.map.code[626], 0);
  t.game.advanceBy(5000);
  EXPECT_EQ(t.game.state.chapter, 3);
  EXPECT_EQ(t.game.state.playerCell, 595);
  EXPECT_EQ(t.game.state.map.code[40], 3);
  EXPECT_TRUE(t.media.playing(9) || t.media.playing(10));
  EXPECT_FALSE(t.media.playing(11));
}

// A later chapter's map that cannot be read is found at the victory, not when the card expires:
// the hero stays on the map he won on, the gate's monster with him, and can save.
TEST(ReturnToMap, ABrokenNextMapKeepsTheChapterAndTheGame) {
  for (auto [chapter, cell, file] : {std::tuple{1, 65, "rozdzial2.rpg"}, {2, 626, "rozdzial3.rpg"}}) {
    SCOPED_TRACE(file);
    WonFight t(chapter, cell);
    WriteFile(t.dir / file, "11,11,kamien\n");
    GameState& st = t.game.state;
    const MapGrid before = st.map;
    st.experience = 50;
    t.click("Label19(0)");
    EXPECT_FALSE(t.game.screen.Frame21.visible);
    EXPECT_FALSE(t.game.timers.enabled(TimerId::Timer18));
    EXPECT_FALSE(t.game.screen.Frame7.visible);
    EXPECT_FALSE(t.game.screen.Frame8.visible);
    EXPECT_FALSE(st.inCombat);
    EXPECT_EQ(t.mediaCount("gong.wav", "play"), 0);
    EXPECT_NE(t.game.session.notice.find(file), std::string::npos) << t.game.session.notice;
    EXPECT_TRUE(t.game.screen.find("Notice")->visible);
    // Nothing of the chapter is lost: the map and its fog as they were, the hero on his cell.
    EXPECT_EQ(st.map.code, before.code);
    EXPECT_EQ(st.map.fog, before.fog);
    EXPECT_EQ(st.chapter, chapter);
    EXPECT_EQ(st.playerCell, 34);
    EXPECT_TRUE(t.game.screen.Image3.visible);
    EXPECT_EQ(t.game.screen.Image3.left, 360);
    EXPECT_FALSE(t.game.screen.Frame14.visible);
    EXPECT_TRUE(t.game.session.mapLoaded);
    ASSERT_EQ(SaveSlot(t.game, 0), SaveResult::Saved);

    // Mended, the file lets the next victory over the same monster end the chapter.
    WriteFile(t.dir / file, MapText(FencedMeadow(), 33));
    st.inCombat = true;
    t.game.screen.Frame7.show();
    t.game.screen.Frame8.show();
    t.click("Label19(0)");
    EXPECT_TRUE(t.game.screen.Frame21.visible);
    t.game.advanceBy(5000);
    EXPECT_EQ(st.chapter, chapter + 1);
  }
}

TEST(ChapterChange, TheCardLeadsToTheMapCheckedBeforeIt) {
  WonFight t(1, 65);
  t.click("Label19(0)");
  ASSERT_TRUE(t.game.screen.Frame21.visible);
  // The file breaks while the card is up: the chapter still comes, as it was read.
  WriteFile(t.dir / "rozdzial2.rpg", "");
  t.game.advanceBy(5000);
  EXPECT_EQ(t.game.state.chapter, 2);
  EXPECT_EQ(t.game.state.map.code[40], 2);
  EXPECT_TRUE(t.game.session.mapLoaded);
  EXPECT_FALSE(t.game.screen.Frame14.visible);
}

TEST(ReturnToMap, OtherChaptersEndNowhere) {
  for (auto [chapter, cell] : {std::pair{2, 65}, {3, 65}, {1, 626}, {3, 626}}) {
    WonFight t(chapter, cell);
    t.click("Label19(0)");
    EXPECT_FALSE(t.game.screen.Frame21.visible) << chapter << " " << cell;
    EXPECT_FALSE(t.game.timers.enabled(TimerId::Timer18));
  }
}

TEST(ReturnToMap, FinalVictoryHandsOverToTheEnding) {
  WonFight t(4, 421, false);
  GameState& st = t.game.state;
  st.playerCell = 420;  // left of the last monster
  st.map.setTile(387, 11);
  st.map.setTile(453, 10);
  st.experience = 500;
  t.click("Label19(0)");
  EXPECT_FALSE(t.game.screen.Frame7.visible);
  EXPECT_FALSE(t.game.screen.Frame8.visible);
  EXPECT_EQ(st.map.code[421], 0);
  EXPECT_EQ(st.map.picture[421], 0);
  // Above and below the hero the map no longer lets him through; the pictures stay.
  EXPECT_EQ(st.map.code[387], 13);
  EXPECT_EQ(st.map.picture[387], 11);
  EXPECT_EQ(st.map.code[453], 13);
  EXPECT_EQ(st.map.picture[453], 10);
  EXPECT_FALSE(t.game.screen.Image3.visible);
  // The fight is never closed and no level check runs here.
  EXPECT_TRUE(st.inCombat);
  EXPECT_EQ(st.level, 1);
  EXPECT_EQ(st.enemyMaxHealth[0], 30);
}

TEST(ChapterChange, ChapterFourCardAndItsMap) {
  HeroGame t;
  Codes codes = FencedMeadow();
  codes[40] = 4;
  WriteFile(t.dir / "rozdzial4.rpg", MapText(codes, 33));
  t.createHero();
  t.game.state.chapter = 3;
  ChapterChange(t.game, "Rozdział 4", false);
  EXPECT_TRUE(t.game.screen.Frame21.visible);
  EXPECT_EQ(t.mediaCount("gong.wav", "play"), 1);
  EXPECT_EQ(t.mediaCount("podziemia.mid", "play"), 0);  // the card brings only the gong
  t.game.advanceBy(5000);
  EXPECT_EQ(t.game.state.chapter, 4);
  EXPECT_EQ(t.game.state.playerCell, 102);
  EXPECT_EQ(t.game.state.map.code[40], 4);
  EXPECT_TRUE(t.media.playing(11));
}

TEST(ChapterChange, ABrokenNextMapLeavesTheOldChapter) {
  HeroGame t;
  WriteFile(t.dir / "rozdzial2.rpg", "11,11,x\n");
  t.createHero();
  ChapterChange(t.game, "Rozdział 2", true);
  t.game.advanceBy(5000);
  EXPECT_FALSE(t.game.screen.Frame21.visible);
  EXPECT_FALSE(t.game.timers.enabled(TimerId::Timer18));
  EXPECT_EQ(t.game.state.chapter, 1);
  EXPECT_FALSE(t.game.session.notice.empty());
}

}  // namespace tq::test
