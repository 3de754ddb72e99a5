// The quests played through the runner: set the world up, walk into the character, press Space
// through the talk, and read the game's state and media log back as the runner dumps them.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "headless/runner.h"
#include "tests/support/test_game.h"

namespace tq {

namespace {
using nlohmann::json;

struct Scenario : TestGame {
  std::ostringstream out;
  Runner runner{game, media, out};

  Scenario(int chapter) {
    game.session.mapLoaded = true;
    run("set chapter " + std::to_string(chapter) +
        "\nset heroName Zbyszek\nset level 3\nset experience 500\nset nextLevelExperience 100000\nset gold 20");
    media.take();
  }
  void run(const std::string& script) {
    std::istringstream in(script);
    for (std::string line; std::getline(in, line);) runner.execute(line);
  }
  json last() {
    std::string s = out.str();
    s.pop_back();
    auto nl = s.rfind('\n');
    return json::parse(nl == std::string::npos ? s : s.substr(nl + 1));
  }
  json state() {
    run("dump");
    return last();
  }
  json element(const std::string& name) {
    run("dump " + name);
    return last();
  }

  // The character stands on `cell`; the hero walks into it and talks until the panel closes.
  // Returns the lines shown.
  std::vector<std::string> talk(int cell) {
    // From the left, or from the right for a character in the first column (Pespnus in the forest).
    const bool fromLeft = cell % 33 != 0;
    const int from = fromLeft ? cell - 1 : cell + 1;
    run("cell " + std::to_string(cell) + " 19\ncell " + std::to_string(from) + " 11\nset playerCell " +
        std::to_string(from) + (fromLeft ? "\nkey Right" : "\nkey Left"));
    std::vector<std::string> lines;
    while (game.state.inDialogue && lines.size() < 40) {
      lines.push_back(game.state.dialogueLine);
      // Let the line type out in full (20 ms a letter) until its prompt blinks, then go on.
      while (game.timers.enabled(TimerId::Timer3)) run("wait 1000");
      run("key Space");
    }
    return lines;
  }
  // The fight against the monster on `cell` is won and the victory panel left: the map side of
  // a victory sets the story flags that the talks read.
  void win(int cell) {
    run("set encounterCell " + std::to_string(cell) + "\nset encounterOnGrass True\nset inCombat True");
    game.screen.Frame7.show();
    game.screen.Frame8.show();  // the victory panel, which the next key leaves
    run("key Space");
  }
  bool played(const std::vector<std::pair<std::string, std::string>>& log, const std::string& file) {
    for (const auto& [f, cmd] : log)
      if (f == file && cmd == "play") return true;
    return false;
  }
};
}  // namespace

TEST(ArivendQuest, AcceptedThenWaitsForTheElf) {
  Scenario s(1);
  auto lines = s.talk(611);
  EXPECT_EQ(lines.back(), "Arivend:  Bywaj, mlodziencze. Powodzenia!");
  json j = s.state();
  EXPECT_TRUE(j["storyFlags"][1]);
  EXPECT_EQ(j["map"][611], 19);

  // Back before the elf is beaten: the talk ends on the hero's promise and Arivend stays.
  lines = s.talk(611);
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines.back(), "Zbyszek:  Wciaz nad tym pracuje, wroce, kiedy bedzie po sprawie.");
  j = s.state();
  EXPECT_EQ(j["map"][611], 19);
  EXPECT_EQ(j["experience"], 500);
  EXPECT_FALSE(j["inDialogue"]);

  // The elf in the hut falls: now the talk ends in the reward and Arivend goes home.
  s.win(46);
  lines = s.talk(611);
  EXPECT_EQ(lines.size(), 7u);
  j = s.state();
  EXPECT_EQ(j["weaponBonus"], 10);
  EXPECT_EQ(j["experience"], 600);
  EXPECT_EQ(j["map"][611], 11);
}

TEST(ArivendQuest, TheSwordWhileTheHerosWeaponIsBelowEleven) {
  Scenario s(1);
  s.run("set storyFlags(1) True\nset storyFlags(0) True\nset weaponKind 2\nset weaponBonus 10");
  auto lines = s.talk(611);
  ASSERT_EQ(lines.size(), 7u);
  EXPECT_EQ(lines[6], "Zbyszek: Dziekuje, Arivendzie. Bywaj.");
  json j = s.state();
  EXPECT_EQ(j["weaponKind"], 0);
  EXPECT_EQ(j["weaponBonus"], 10);
  EXPECT_EQ(j["gold"], 20);
  EXPECT_EQ(j["experience"], 600);
  EXPECT_EQ(j["map"][611], 11);
  json weapon = s.element("Image4(0)");
  EXPECT_EQ(weapon["toolTip"], "+10 ataku");
  EXPECT_EQ(weapon["picture"], s.element("Image10(0)")["picture"]);
  EXPECT_NE(weapon["picture"], "");
  EXPECT_TRUE(s.played(s.media.take(), "zakup.wav"));
}

TEST(ArivendQuest, FiftyGoldForAHeroWithABetterWeapon) {
  Scenario s(1);
  s.run("set storyFlags(1) True\nset storyFlags(0) True\nset weaponKind 2\nset weaponBonus 11");
  s.talk(611);
  auto log = s.media.take();
  json j = s.state();
  EXPECT_EQ(j["weaponKind"], 2);
  EXPECT_EQ(j["weaponBonus"], 11);
  EXPECT_EQ(j["gold"], 70);
  EXPECT_EQ(j["experience"], 600);
  EXPECT_EQ(j["map"][611], 11);
  EXPECT_TRUE(s.played(log, "coins1.wav"));
  EXPECT_TRUE(s.played(log, "zakup.wav"));
}

TEST(BorderGuard, BelowLevelFiveTurnsTheHeroBackUntilHeIsReady) {
  Scenario s(1);
  auto lines = s.talk(64);
  ASSERT_EQ(lines.size(), 4u);
  json j = s.state();
  EXPECT_TRUE(j["storyFlags"][3]);
  EXPECT_EQ(j["map"][64], 19);

  // Met already: the short talk, and still no way through.
  lines = s.talk(64);
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[1], "Straznik:  Przykro mi, wciaz brak Ci doswiadczenia.");
  EXPECT_EQ(s.state()["map"][64], 19);

  // Level 5 marks the hero ready: two lines and the guard steps aside.
  s.media.take();
  s.run("set level 5\nset storyFlags(2) True");
  lines = s.talk(64);
  ASSERT_EQ(lines.size(), 2u);
  j = s.state();
  EXPECT_EQ(j["map"][64], 11);
  EXPECT_EQ(j["experience"], 700);
  EXPECT_TRUE(s.played(s.media.take(), "zakup.wav"));
}

TEST(BorderGuard, AHeroReadyAtTheFirstMeetingPassesAtOnce) {
  Scenario s(1);
  s.run("set level 5\nset storyFlags(2) True");
  auto lines = s.talk(64);
  ASSERT_EQ(lines.size(), 5u);
  EXPECT_EQ(lines[3], "Zbyszek:  Coz, nie uwazasz, ze juz wystarczajaco duzo potworow tutaj natluklem?");
  json j = s.state();
  EXPECT_EQ(j["map"][64], 11);
  EXPECT_EQ(j["experience"], 700);
  EXPECT_FALSE(j["storyFlags"][3]);
}

TEST(TomicendQuest, TheBookForAWeakerSpellItem) {
  Scenario s(2);
  s.talk(152);
  EXPECT_TRUE(s.state()["storyFlags"][5]);
  EXPECT_EQ(s.talk(152).back(), "Zbyszek:  Aha, dobrze, postaram sie wrocic jak najszybciej, bywaj.");
  EXPECT_EQ(s.state()["map"][152], 19);

  s.run("set storyFlags(4) True\nset spellItemKind 9\nset spellItemBonus 14");
  auto lines = s.talk(152);
  ASSERT_EQ(lines.size(), 4u);
  json j = s.state();
  EXPECT_EQ(j["spellItemKind"], 11);
  EXPECT_EQ(j["spellItemBonus"], 15);
  EXPECT_EQ(j["experience"], 800);
  EXPECT_EQ(j["map"][152], 11);
  json book = s.element("Image4(3)");
  EXPECT_EQ(book["toolTip"], "+15 siły zaklęć");
  EXPECT_EQ(book["picture"], s.element("Image10(11)")["picture"]);
  EXPECT_NE(book["picture"], "");
  EXPECT_TRUE(s.played(s.media.take(), "zakup.wav"));
}

TEST(TomicendQuest, ASpellItemOfFifteenDeclinesTheBookFor600Experience) {
  Scenario s(2);
  s.run("set storyFlags(5) True\nset storyFlags(4) True\nset spellItemKind 10\nset spellItemBonus 15");
  auto lines = s.talk(152);
  ASSERT_EQ(lines.size(), 5u);
  json j = s.state();
  EXPECT_EQ(j["spellItemKind"], 10);
  EXPECT_EQ(j["spellItemBonus"], 15);
  EXPECT_EQ(j["experience"], 1100);
  EXPECT_EQ(j["map"][152], 11);
}

TEST(Pespnus, InTheCavesHeGivesFourLifePotionsAndGoes) {
  Scenario s(2);
  s.run("set lifePotions 1\nset manaPotions 2");
  auto lines = s.talk(625);
  ASSERT_EQ(lines.size(), 8u);
  EXPECT_EQ(lines[1], "Pespnus:  Aach, Zbyszek, spodziewalem sie Ciebie.");
  json j = s.state();
  EXPECT_EQ(j["lifePotions"], 5);
  EXPECT_EQ(j["manaPotions"], 2);
  EXPECT_EQ(j["map"][625], 11);
  EXPECT_EQ(s.element("Label21(0)")["caption"], "5");
  EXPECT_TRUE(s.played(s.media.take(), "zakup.wav"));
}

TEST(Pespnus, InTheForestHeSendsTheHeroToHisFriendThenLeavesATree) {
  Scenario s(3);
  s.talk(594);
  json j = s.state();
  EXPECT_TRUE(j["storyFlags"][7]);
  EXPECT_EQ(j["experience"], 800);  // the undead he summoned was worth it after all
  EXPECT_EQ(j["map"][594], 19);

  EXPECT_EQ(s.talk(594).size(), 2u);  // the friend is still besieged
  EXPECT_EQ(s.state()["map"][594], 19);

  s.run("set storyFlags(6) True\nset manaPotions 1");
  s.media.take();
  EXPECT_EQ(s.talk(594).size(), 7u);
  j = s.state();
  EXPECT_EQ(j["manaPotions"], 4);
  EXPECT_EQ(j["map"][594], 13);
  EXPECT_EQ(s.element("Label21(1)")["caption"], "4");
  EXPECT_TRUE(s.played(s.media.take(), "zakup.wav"));
}

TEST(MusyjinQuest, OneStoneIsNotEnough) {
  Scenario s(3);
  s.talk(285);
  EXPECT_TRUE(s.state()["storyFlags"][8]);
  s.win(64);  // the first necromancer
  EXPECT_TRUE(s.state()["storyFlags"][9]);
  auto lines = s.talk(285);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[1], "Zbyszek:  Pracuje nad tym...");
  json j = s.state();
  EXPECT_EQ(j["map"][285], 19);
  EXPECT_EQ(j["chapter"], 3);
  EXPECT_FALSE(s.element("Frame21")["visible"]);
}

TEST(MusyjinQuest, BothStonesOpenThePortalToChapterFour) {
  Scenario s(3);
  s.win(64);
  s.win(130);
  s.run(
      "set storyFlags(8) True\n"
      "set strength 10\nset endurance 12\nset intelligence 8\nset maxLife 36\nset maxMana 8");
  s.media.take();  // the victories' map music
  s.talk(285);
  auto log = s.media.take();
  json j = s.state();
  EXPECT_EQ(j["strength"], 13);
  EXPECT_EQ(j["endurance"], 15);
  EXPECT_EQ(j["intelligence"], 11);
  EXPECT_EQ(j["maxLife"], 45);
  EXPECT_EQ(j["maxMana"], 11);
  EXPECT_EQ(j["experience"], 1500);
  EXPECT_TRUE(s.played(log, "eliksir.wav"));
  EXPECT_TRUE(s.played(log, "gong.wav"));
  for (const char* music : {"ziemia1.mid", "ziemia2.mid", "podziemia.mid", "walka1.mid", "walka2.mid"})
    EXPECT_FALSE(s.played(log, music)) << music;
  // The title card of the last chapter, over the old map until it expires.
  EXPECT_TRUE(s.element("Frame21")["visible"]);
  EXPECT_EQ(s.element("Label56")["caption"], "Rozdział 4");
  EXPECT_EQ(j["chapter"], 3);
  EXPECT_EQ(j["map"][285], 11);

  s.run("wait 5000");
  j = s.state();
  EXPECT_FALSE(s.element("Frame21")["visible"]);
  EXPECT_EQ(j["chapter"], 4);
  EXPECT_EQ(j["playerCell"], 102);
}

TEST(MusyjinQuest, ABrokenLastMapKeepsThePortalAndTheDrinkForLater) {
  Scenario s(3);
  s.win(64);
  s.win(130);
  s.run("set storyFlags(8) True\nset strength 10");
  { std::ofstream(s.dir / "rozdzial4.rpg") << "0,0,0\n"; }
  s.talk(285);
  json j = s.state();
  EXPECT_EQ(j["strength"], 10);  // no drink without the way on
  EXPECT_EQ(j["map"][285], 19);  // Musyjin waits
  EXPECT_EQ(j["chapter"], 3);
  EXPECT_FALSE(j["inDialogue"]);
  EXPECT_FALSE(s.element("Frame21")["visible"]);
  EXPECT_TRUE(s.element("Notice")["visible"]);
  EXPECT_NE(s.element("Notice")["caption"].get<std::string>().find("rozdzial4.rpg"), std::string::npos);

  // The file mended, the same talk ends as it should.
  std::filesystem::remove(s.dir / "rozdzial4.rpg");
  s.talk(285);
  j = s.state();
  EXPECT_EQ(j["strength"], 13);
  EXPECT_EQ(j["map"][285], 11);
  EXPECT_TRUE(s.element("Frame21")["visible"]);
}

TEST(MusyjinQuest, TheDrinkAndTheExperienceSaturate) {
  Scenario s(3);
  s.win(64);
  s.win(130);
  s.run(
      "set storyFlags(8) True\n"
      "set strength 32766\nset endurance 32765\nset intelligence 32767\nset experience 2147483000\n"
      "set nextLevelExperience 2147483647");
  s.talk(285);
  json j = s.state();
  EXPECT_EQ(j["strength"], 32767);
  EXPECT_EQ(j["endurance"], 32767);
  EXPECT_EQ(j["intelligence"], 32767);
  EXPECT_EQ(j["maxLife"], 32767);
  EXPECT_EQ(j["maxMana"], 32767);
  EXPECT_EQ(j["experience"], 2147483647);
}

}  // namespace tq
