// Saving and loading through the panels: slots, previews, what loading rebuilds, and refusals
// that leave the game in progress untouched.
#include "save/save_panels.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "core/game.h"
#include "save/load_game.h"
#include "save/save_file.h"
#include "tests/save/save_fixtures.h"
#include "tests/support/test_game.h"

namespace tq {

namespace fs = std::filesystem;

namespace {

void writeAll(const fs::path& p, const std::string& bytes) { std::ofstream(p, std::ios::binary) << bytes; }

void saveInto(Game& g, int slot) {
  OpenSavePanel(g);
  g.screen.List1.selected = slot;
  g.events.click(g, "List1");
  g.events.click(g, "Command8");
}

void loadFrom(Game& g, int slot) {
  OpenLoadPanel(g);
  g.screen.List2.selected = slot;
  g.events.click(g, "List2");
  g.events.click(g, "Command9");
}

std::array<std::string, 3> loadPreview(Game& g) {
  return {g.screen.Label41[7].caption, g.screen.Label41[6].caption, g.screen.Label41[5].caption};
}

std::array<std::string, 3> savePreview(Game& g) {
  return {g.screen.Label41[2].caption, g.screen.Label41[3].caption, g.screen.Label41[4].caption};
}

// A game at the start screen: no hero yet.
struct StartScreen : TestGame {};

}  // namespace

TEST(SaveSlots, ZapisNr1IsSave0AndZapisNr6IsSave5) {
  TestGame t;
  test::MakeFreshHero(t.game);
  saveInto(t.game, 0);
  EXPECT_TRUE(fs::exists(t.dir / "save0.tqs"));
  EXPECT_EQ(t.game.screen.List1.items.front(), "Zapis nr 1");
  EXPECT_EQ(t.game.screen.List2.items.back(), "Zapis nr 6");

  TestGame late;
  test::MakeLateGame(late.game);
  writeAll(t.dir / "save5.tqs", FormatSave(CaptureSave(late.game.state)));
  loadFrom(t.game, 5);
  EXPECT_EQ(t.game.state.heroName, "Zbigniew Łęcki");
  EXPECT_EQ(t.game.state.chapter, 3);
}

TEST(SaveSlots, RoundTripGivesTheSameBytes) {
  for (auto make : {test::MakeFreshHero, test::MakeLateGame}) {
    TestGame a;
    make(a.game);
    saveInto(a.game, 2);
    const std::string first = test::FileBytes(a.dir / "save2.tqs");
    ASSERT_EQ(first, FormatSave(CaptureSave(a.game.state)));

    // Into a game that has not begun, then saved again elsewhere.
    StartScreen b;
    fs::copy_file(a.dir / "save2.tqs", b.dir / "save2.tqs");
    loadFrom(b.game, 2);
    ASSERT_TRUE(b.game.session.mapLoaded);
    saveInto(b.game, 4);
    EXPECT_EQ(test::FileBytes(b.dir / "save4.tqs"), first);

    // Into the same game after it moved on.
    a.game.state.gold = 77;
    a.game.state.map.fog.fill(false);
    a.game.state.abilities.fill(true);
    loadFrom(a.game, 2);
    saveInto(a.game, 3);
    EXPECT_EQ(test::FileBytes(a.dir / "save3.tqs"), first);
  }
}

TEST(SaveSlots, PreviewShowsChapterLevelGold) {
  TestGame t;
  test::MakeLateGame(t.game);
  saveInto(t.game, 1);
  // The save refreshes the save panel's preview from the file it wrote.
  EXPECT_EQ(savePreview(t.game), (std::array<std::string, 3>{"Rozdział 3", "Poziom 14", "Złoto: 1234"}));
  OpenLoadPanel(t.game);
  EXPECT_EQ(loadPreview(t.game), (std::array<std::string, 3>{"", "", ""}));
  t.game.screen.List2.selected = 1;
  t.game.events.click(t.game, "List2");
  EXPECT_EQ(loadPreview(t.game), (std::array<std::string, 3>{"Rozdział 3", "Poziom 14", "Złoto: 1234"}));
  // An empty slot shows nothing; choosing it again after a filled one clears the lines.
  t.game.screen.List2.selected = 0;
  t.game.events.click(t.game, "List2");
  EXPECT_EQ(loadPreview(t.game), (std::array<std::string, 3>{"", "", ""}));
}

TEST(Loading, RebuildsTheGameFromTheFile) {
  TestGame src;
  test::MakeLateGame(src.game);
  src.game.state.maxLife = 5;  // disagrees with endurance 31: corrected on load
  src.game.state.maxMana = 500;
  const SaveData saved = CaptureSave(src.game.state);

  TestGame t;
  test::MakeFreshHero(t.game);
  t.game.state.inCombat = true;
  t.game.state.spellUsable = {false, true, true, true};
  t.game.screen.List4.items = {"Geniusz"};
  writeAll(t.dir / "save0.tqs", FormatSave(saved));
  loadFrom(t.game, 0);

  const GameState& st = t.game.state;
  EXPECT_EQ(st.maxLife, 93);
  EXPECT_EQ(st.maxMana, 22);
  EXPECT_FALSE(st.inCombat);
  EXPECT_FALSE(st.inDialogue);
  EXPECT_EQ(st.difficultyFactor, 87);
  EXPECT_FALSE(st.soundOn);
  EXPECT_EQ(st.map.code, saved.tileCode);
  EXPECT_EQ(st.map.picture, saved.tileCode);  // every cell shows its code's picture again
  EXPECT_EQ(st.map.fog, saved.fog);
  // Abilities 0, 1, 3, 7, 8 listed in index order; spells 1 and 3 castable.
  EXPECT_EQ(t.game.screen.List4.items,
            (std::vector<std::string>{"Koncentracja", "Magiczny pocisk", "Paraliż", "Nauka", "Ogromna siła"}));
  EXPECT_EQ(st.spellUsable, (std::array<bool, 4>{true, false, true, false}));
  // The hero stands on plain dirt.
  EXPECT_EQ(t.game.screen.Image3.picture, "hero/dirt");
  EXPECT_TRUE(t.game.screen.Image3.visible);
  EXPECT_EQ(t.game.screen.Label36.caption, "Zbigniew Łęcki");
  EXPECT_FALSE(t.game.screen.Frame11.visible);
  EXPECT_FALSE(t.game.screen.Frame10.visible);
  // The status sheet, potion counters and equipment places show the loaded hero.
  const Screen& sc = t.game.screen;
  EXPECT_EQ(sc.Label6[0].caption, "25");
  EXPECT_EQ(sc.Label6[6].caption, "93");
  EXPECT_EQ(sc.Label6[7].caption, "22");
  EXPECT_EQ(sc.Label6[10].caption, "10500");
  EXPECT_EQ(sc.Label9.caption, "1234");
  EXPECT_EQ(sc.Label21[0].caption, "5");
  EXPECT_EQ(sc.Label21[1].caption, "3");
  EXPECT_EQ(sc.Image4[0].picture, sc.Image10[2].picture);
  EXPECT_EQ(sc.Image4[3].picture, sc.Image10[11].picture);
  EXPECT_EQ(sc.Image4[2].toolTip, "+14 życia, +7 many");
  // Step 16: the save panel's preview now names the loaded game.
  EXPECT_EQ(savePreview(t.game), (std::array<std::string, 3>{"Rozdział 3", "Poziom 14", "Złoto: 1234"}));

  // Saving again writes the corrected maxima: everything else as loaded.
  SaveData expected = saved;
  expected.maxLife = 93;
  expected.maxMana = 22;
  EXPECT_EQ(CaptureSave(st), expected);
}

// The rule for the maximum saturates like every other sum, even for values the reader refuses.
TEST(Loading, MaximumLifeSaturatesRatherThanWraps) {
  TestGame t;
  test::MakeLateGame(t.game);
  SaveData d = CaptureSave(t.game.state);
  d.endurance = 20000;
  d.vitalityItemBonus = 0;
  ApplySave(t.game, d);
  EXPECT_EQ(t.game.state.maxLife, 32767);
}

TEST(Loading, PlaysTheMusicOfTheLoadedChapterIfTheFileSaysMusicIsOn) {
  struct Case {
    int16_t chapter;
    bool musicOn;
    double draw;
    const char* tune;  // nullptr: no music at all
  };
  for (const Case& c :
       {Case{2, true, 0.1, "podziemia.mid"}, Case{4, true, 0.1, "podziemia.mid"}, Case{1, true, 0.2, "ziemia1.mid"},
        Case{3, true, 0.9, "ziemia2.mid"}, Case{2, false, 0.1, nullptr}}) {
    TestGame src;
    test::MakeLateGame(src.game);
    src.game.state.chapter = c.chapter;
    src.game.state.musicOn = c.musicOn;
    TestGame t;
    test::MakeFreshHero(t.game);
    writeAll(t.dir / "save0.tqs", FormatSave(CaptureSave(src.game.state)));
    t.media.take();
    t.game.rnd.script({c.draw});
    loadFrom(t.game, 0);
    std::vector<std::string> played;
    for (const auto& [file, command] : t.media.take())
      if (command == "play") played.push_back(file);
    if (c.tune)
      EXPECT_EQ(played, std::vector<std::string>{c.tune}) << c.chapter;
    else
      EXPECT_TRUE(played.empty());
    EXPECT_EQ(t.game.state.musicOn, c.musicOn);
  }
}

TEST(Loading, SetsTheDifficultyPanelAndSoundSwitchesFromTheFile) {
  struct Case {
    int16_t factor;
    int option;
    int percent;
  };
  for (const Case& c : {Case{87, 3, 132}, Case{200, 0, 75}, Case{150, 1, 100}, Case{100, 2, 125}, Case{151, 3, 100}}) {
    TestGame src;
    test::MakeLateGame(src.game);  // sound off, music on
    src.game.state.difficultyFactor = c.factor;
    TestGame t;
    test::MakeFreshHero(t.game);
    writeAll(t.dir / "save0.tqs", FormatSave(CaptureSave(src.game.state)));
    loadFrom(t.game, 0);
    const Screen& sc = t.game.screen;
    for (int i = 0; i < 4; ++i) EXPECT_EQ(sc.Option2[i].checked, i == c.option) << c.factor << " option " << i;
    EXPECT_EQ(sc.HScroll1.value, c.percent) << c.factor;
    EXPECT_EQ(sc.Label48.caption, std::to_string(c.percent) + "%");
    EXPECT_EQ(sc.HScroll1.enabled, c.option == 3);
    EXPECT_EQ(sc.Shape4[0].borderColor, (Rgb{255, 0, 0}));
    EXPECT_EQ(sc.Shape4[1].borderColor, (Rgb{0, 192, 0}));
  }
}

TEST(Loading, SpriteTakesTheGroundOfItsCell) {
  for (int16_t code : {0, 1, 10, 11, 12}) {
    TestGame src;
    test::MakeLateGame(src.game);
    src.game.state.map.setTile(src.game.state.playerCell, code);
    TestGame t;
    t.game.screen.Image3.picture = "kept";
    writeAll(t.dir / "save0.tqs", FormatSave(CaptureSave(src.game.state)));
    loadFrom(t.game, 0);
    const char* expected = code <= 1 ? "hero/dirt" : code <= 11 ? "hero/grass" : "kept";
    EXPECT_EQ(t.game.screen.Image3.picture, expected) << code;
  }
}

TEST(Loading, FromTheStartScreenTurnsTheCharacterPanelIntoLevelUps) {
  TestGame src;
  test::MakeFreshHero(src.game);
  StartScreen t;
  ASSERT_TRUE(t.game.screen.Frame14.visible);
  writeAll(t.dir / "save3.tqs", FormatSave(CaptureSave(src.game.state)));
  t.game.screen.Frame2.hide();  // the start menu's "Wczytaj grę" hides it
  loadFrom(t.game, 3);
  EXPECT_FALSE(t.game.screen.Frame14.visible);
  EXPECT_FALSE(t.game.screen.Frame2.visible);
  EXPECT_FALSE(t.game.screen.Command4.visible);
  EXPECT_TRUE(t.game.screen.Command5.visible);
  EXPECT_TRUE(t.game.screen.Label36.visible);
  EXPECT_EQ(t.game.screen.Label36.caption, "Bohaterus");
  EXPECT_TRUE(t.game.session.mapLoaded);
  EXPECT_EQ(t.game.screen.Label2[0].caption, "Zdobyłeś poziom!");
  EXPECT_FALSE(t.game.screen.Text1.visible);
  // Portrait 2 alone, in its level-up place, and in the fight.
  for (int i = 0; i < 4; ++i) EXPECT_EQ(t.game.screen.Image2[i].visible, i == 2) << i;
  EXPECT_EQ(t.game.screen.Image2[2].left, 1200);
  EXPECT_EQ(t.game.screen.Image2[2].top, 1440);
  EXPECT_EQ(t.game.screen.Image7.picture, "portrait/2");
  // The panel stays closed: the loaded hero has no level to take.
  EXPECT_FALSE(t.game.screen.Frame3.visible);
}

TEST(Loading, AHeroWithExperienceForALevelGetsTheLevelUpAtOnce) {
  TestGame src;
  test::MakeLateGame(src.game);
  src.game.state.experience = 10500;  // exactly the threshold of level 15
  TestGame t;
  test::MakeFreshHero(t.game);
  writeAll(t.dir / "save0.tqs", FormatSave(CaptureSave(src.game.state)));
  loadFrom(t.game, 0);
  EXPECT_EQ(t.game.state.level, 15);
  EXPECT_TRUE(t.game.screen.Frame3.visible);
  EXPECT_EQ(t.game.screen.Label2[0].caption, "Zdobyłeś poziom!");
  // The panel offers the loaded hero's attributes, not the creation screen's.
  EXPECT_EQ(t.game.screen.Label4[1].caption, "31");
}

TEST(Loading, DamagedOrMissingSlotLeavesTheGameUntouched) {
  TestGame t;
  test::MakeLateGame(t.game);
  const SaveData before = CaptureSave(t.game.state);
  const auto listBefore = t.game.screen.List4.items;

  TestGame other;
  test::MakeFreshHero(other.game);
  std::string damaged = FormatSave(CaptureSave(other.game.state));
  damaged.replace(damaged.rfind("True"), 4, "Tak");  // the very last line: only a full read finds it
  writeAll(t.dir / "save1.tqs", damaged);

  loadFrom(t.game, 1);
  EXPECT_EQ(loadPreview(t.game), (std::array<std::string, 3>{"Uszkodzony zapis", "", ""}));
  EXPECT_EQ(CaptureSave(t.game.state), before);
  EXPECT_EQ(t.game.screen.List4.items, listBefore);
  EXPECT_TRUE(t.game.screen.Frame11.visible);  // the player may choose another slot
  EXPECT_EQ(t.game.session.notice, t.game.texts.get("save.damaged"));
  EXPECT_FALSE(t.game.session.notice.empty());

  t.game.session.notice.clear();
  loadFrom(t.game, 4);  // nothing was ever saved there
  EXPECT_EQ(loadPreview(t.game), (std::array<std::string, 3>{"", "", ""}));
  EXPECT_EQ(CaptureSave(t.game.state), before);
  EXPECT_TRUE(t.game.session.notice.empty());

  // A folder in a slot's place is no save either.
  fs::create_directory(t.dir / "save2.tqs");
  loadFrom(t.game, 2);
  EXPECT_EQ(loadPreview(t.game)[0], "Uszkodzony zapis");
  EXPECT_EQ(CaptureSave(t.game.state), before);
}

TEST(Saving, AFailedSaveKeepsTheGameAndSaysSo) {
  TestGame t;
  test::MakeLateGame(t.game);
  const SaveData before = CaptureSave(t.game.state);
  fs::create_directory(t.dir / "save0.tqs");  // the disk will refuse this slot
  saveInto(t.game, 0);
  // No earlier save lies there to be kept, so the notice does not speak of one.
  EXPECT_EQ(t.game.session.notice, t.game.texts.get("save.failedNothingThere"));
  EXPECT_FALSE(t.game.session.notice.empty());
  EXPECT_NE(t.game.texts.get("save.failed"), t.game.session.notice);
  EXPECT_EQ(CaptureSave(t.game.state), before);
  // The game goes on: another slot saves fine.
  saveInto(t.game, 1);
  EXPECT_TRUE(ReadSaveFile(t.dir / "save1.tqs").data);
}

TEST(Saving, RefusedWhenTheSlotWouldHoldNoPlayableGame) {
  StartScreen t;
  TestGame src;
  test::MakeFreshHero(src.game);
  const std::string good = FormatSave(CaptureSave(src.game.state));
  writeAll(t.dir / "save0.tqs", good);
  // From the start screen the menu reaches the save panel too: no hero, nothing to save.
  saveInto(t.game, 0);
  EXPECT_EQ(test::FileBytes(t.dir / "save0.tqs"), good);
  EXPECT_EQ(t.game.session.notice, t.game.texts.get("save.noGame"));
  EXPECT_EQ(savePreview(t.game)[0], "Rozdział 1");

  // While a chapter's title card is up the old map lies under fog and the next is not yet read.
  test::MakeLateGame(t.game);
  t.game.screen.Frame21.show();
  t.game.timers.start(TimerId::Timer18);
  saveInto(t.game, 0);
  EXPECT_EQ(test::FileBytes(t.dir / "save0.tqs"), good);
  EXPECT_EQ(t.game.session.notice, t.game.texts.get("save.chapterChanging"));

  // A value the reader would refuse never replaces a good file.
  t.game.screen.Frame21.hide();
  t.game.timers.stop(TimerId::Timer18);
  t.game.state.playerCell = 700;
  saveInto(t.game, 0);
  EXPECT_EQ(test::FileBytes(t.dir / "save0.tqs"), good);
  EXPECT_EQ(t.game.session.notice, t.game.texts.get("save.failed"));
}

TEST(Loading, EndsWhatTheReplacedGameLeftHalfDone) {
  TestGame src;
  test::MakeFreshHero(src.game);
  TestGame t;
  test::MakeLateGame(t.game);
  writeAll(t.dir / "save0.tqs", FormatSave(CaptureSave(src.game.state)));
  // A chapter change pending, a shop and a level-up with the ability choice open.
  t.game.screen.Frame21.show();
  t.game.timers.start(TimerId::Timer18);
  t.game.screen.Frame18.show();
  t.game.screen.Frame3.show();
  t.game.screen.Frame19.show();
  t.game.screen.Command5.enabled = false;
  loadFrom(t.game, 0);
  EXPECT_FALSE(t.game.timers.enabled(TimerId::Timer18));
  EXPECT_FALSE(t.game.screen.Frame21.visible);
  EXPECT_FALSE(t.game.screen.Frame18.visible);
  EXPECT_FALSE(t.game.screen.Frame19.visible);
  EXPECT_TRUE(t.game.screen.Command5.enabled);
  t.game.advanceBy(6000);
  EXPECT_EQ(t.game.state.chapter, 1);
  EXPECT_EQ(t.game.state.playerCell, 34);
}

TEST(Panels, ButtonsWithoutASlotDoNothingAndCancelGoesBack) {
  TestGame t;
  test::MakeFreshHero(t.game);
  OpenSavePanel(t.game);
  t.game.events.click(t.game, "Command8");
  EXPECT_TRUE(t.game.screen.Frame10.visible);
  EXPECT_TRUE(fs::is_empty(t.dir));
  t.game.events.click(t.game, "Command11");
  EXPECT_FALSE(t.game.screen.Frame10.visible);

  OpenLoadPanel(t.game);
  const SaveData before = CaptureSave(t.game.state);
  t.game.events.click(t.game, "Command9");
  EXPECT_TRUE(t.game.screen.Frame11.visible);
  EXPECT_EQ(CaptureSave(t.game.state), before);
  // In a game the start menu stays away ...
  t.game.screen.Frame14.hide();
  t.game.screen.Frame2.hide();
  t.game.events.click(t.game, "Command10");
  EXPECT_FALSE(t.game.screen.Frame11.visible);
  EXPECT_FALSE(t.game.screen.Frame2.visible);
  // ... before one it comes back.
  StartScreen s;
  s.game.screen.Frame2.hide();
  OpenLoadPanel(s.game);
  s.game.events.click(s.game, "Command10");
  EXPECT_FALSE(s.game.screen.Frame11.visible);
  EXPECT_TRUE(s.game.screen.Frame2.visible);
}

}  // namespace tq
