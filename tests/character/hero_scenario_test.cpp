// A hero's journey played through the headless runner on a fenced meadow (trees round plain
// grass, the hero starting on cell 34). Set-ups use runner lines only: `cell` places monsters and
// merchants, `set` tops up gold or experience, fights are won by typing the letters on screen.
//
// 1. Creation: name typed, all three tokens dragged, a portrait clicked, "Gotowe".
// 2. A merchant two cells right: a life potion and the offer bought, the merchant gone.
// 3. Fights until the level-up panel opens; tokens placed; at level 3 the ability panel
//    refuses "Świetny refleks" and gives "Nauka".
// 4. The two elves of cell 65 beaten: the title card, then chapter 2 with the hero on cell 34.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>

#include "headless/runner.h"
#include "tests/character/hero_fixture.h"
#include "tests/support/runner_driver.h"

namespace tq::test {

namespace {

struct Journey : HeroGame, RunnerDriver {
  Journey() : RunnerDriver(game, media) {}

  void create() {
    run("text Text1   Wojmir z Doliny  ");
    run("drag Label3(0) Label4(1)");
    run("drag Label3(1) Label2(5)");
    run("drag Label3(2) Label4(0)");
    run("click Image2(1)");
    run("click Command4");
  }

  /// Waits out the opening, then kills every enemy with an attack typed from the screen.
  void winFight() {
    ASSERT_TRUE(dump()["inCombat"]);
    run("wait 1250");
    for (int slot = 0; slot < 3; ++slot) {
      if (!visible("Image6(" + std::to_string(slot) + ")")) continue;
      run("set enemyHealth(" + std::to_string(slot) + ") 1");
      // The first attack on slot s is action 2s + 4: its head, then its row of letters.
      const int action = 2 * slot + 4;
      const std::string rows[] = {"Label27", "Label25", "Label29"};
      std::string letters = caption("Label20(" + std::to_string(action - 1) + ")");
      for (int k = 0; k < 7; ++k) {
        auto cell = dump(rows[slot] + "(" + std::to_string(k) + ")");
        if (cell["visible"]) letters += cell["caption"].get<std::string>();
      }
      run("type " + letters);
      ASSERT_FALSE(visible("Image6(" + std::to_string(slot) + ")")) << "slot " << slot;
      run("wait 200");  // keys are lost while the hit flash shows
    }
    run("wait 1500");
    ASSERT_TRUE(visible("Frame8"));
  }
};

}  // namespace

TEST(HeroJourney, CreationByDraggingTokensAndClickingAPortrait) {
  Journey j;
  j.openCreation();  // where the intro ends
  j.create();
  auto st = j.dump();
  EXPECT_EQ(st["heroName"], "Wojmir z Doliny");
  EXPECT_EQ(st["strength"], 8);
  EXPECT_EQ(st["endurance"], 6);
  EXPECT_EQ(st["intelligence"], 7);
  EXPECT_EQ(st["maxLife"], 18);
  EXPECT_EQ(st["maxMana"], 7);
  EXPECT_EQ(st["portraitIndex"], 1);
  EXPECT_EQ(st["chapter"], 1);
  EXPECT_EQ(st["playerCell"], 34);
  EXPECT_FALSE(j.visible("Frame3"));
  EXPECT_EQ(j.dump("Image7")["picture"], "portrait/1");
  EXPECT_EQ(j.caption("Label6(1)"), "6");
  EXPECT_EQ(j.caption("Label36"), "Wojmir z Doliny");
  j.run("key Right");
  EXPECT_EQ(j.dump()["playerCell"], 35);
}

TEST(HeroJourney, MerchantSellsAPotionAndTheOffer) {
  Journey j;
  j.openCreation();
  j.create();
  j.run("cell 36 14");
  j.run("set gold 400");
  j.run("key Right");
  EXPECT_FALSE(j.visible("Frame18"));
  j.run("key Right");  // bumps into the merchant
  ASSERT_TRUE(j.visible("Frame18"));
  EXPECT_EQ(j.dump()["playerCell"], 35);
  const int potion = std::stoi(j.caption("Label49(0)"));
  const int offer = std::stoi(j.caption("Label49(2)"));
  const int kind = std::stoi(j.dump("Label50")["tag"].get<std::string>());
  const int bonus = std::stoi(j.dump("Image11(2)")["tag"].get<std::string>());
  EXPECT_GE(potion, 5);
  EXPECT_LE(potion, 15);
  EXPECT_GE(offer, 10);
  EXPECT_LE(offer, 109);
  EXPECT_TRUE(bonus == 2 || bonus == 3);
  j.run("move Image11(0)");
  EXPECT_EQ(j.caption("Label50"), "Odnawia 50% życia.");
  j.run("click Image11(0)");
  j.run("click Image11(2)");
  auto st = j.dump();
  EXPECT_EQ(st["lifePotions"], 1);
  EXPECT_EQ(st["gold"], 400 - potion - offer);
  const int slot = kind / 3;
  const char* bonusField[] = {"weaponBonus", "armourBonus", "vitalityItemBonus", "spellItemBonus"};
  const char* kindField[] = {"weaponKind", "armourKind", "vitalityItemKind", "spellItemKind"};
  EXPECT_EQ(st[bonusField[slot]], bonus);
  EXPECT_EQ(st[kindField[slot]], kind);
  EXPECT_EQ(j.dump("Image4(" + std::to_string(slot) + ")")["picture"], "item/" + std::to_string(kind));
  EXPECT_EQ(j.caption("Label21(0)"), "1");
  EXPECT_EQ(j.caption("Label9"), std::to_string(400 - potion - offer));
  j.run("click Command16");
  EXPECT_FALSE(j.visible("Frame18"));
  EXPECT_EQ(j.dump()["map"][36], 11);
  j.run("key Right");
  EXPECT_EQ(j.dump()["playerCell"], 36);
}

TEST(HeroJourney, FightsBringLevelsAndTheThirdTheAbilityChoice) {
  Journey j;
  j.openCreation();
  j.create();
  // Grass monsters come one by one under the hero's nose until a level is reached.
  int fights = 0;
  while (!j.visible("Frame3") && fights < 40) {
    j.run("cell 35 15");
    j.run("key Space");
    j.winFight();
    if (HasFatalFailure()) return;
    j.run("key Space");
    ++fights;
    EXPECT_FALSE(j.dump()["inCombat"]);
    EXPECT_EQ(j.dump()["map"][35], 11);
  }
  ASSERT_TRUE(j.visible("Frame3"));
  EXPECT_GE(fights, 2);  // a first fight gives less than 100 experience
  EXPECT_EQ(j.dump()["level"], 2);
  EXPECT_EQ(j.caption("Label2(0)"), "Zdobyłeś poziom!");
  EXPECT_FALSE(j.visible("Frame19"));
  j.run("drag Label3(2) Label4(1)");
  j.run("click Command5");
  EXPECT_FALSE(j.visible("Frame3"));
  EXPECT_EQ(j.dump()["endurance"], 9);
  EXPECT_EQ(j.dump()["maxLife"], 27);

  // Close to level 3, one more fight.
  j.run("set experience 299");
  j.run("cell 35 15");
  j.run("key Space");
  j.winFight();
  if (HasFatalFailure()) return;
  j.run("key Space");
  EXPECT_EQ(j.dump()["level"], 3);
  ASSERT_TRUE(j.visible("Frame19"));
  EXPECT_FALSE(j.dump("Command5")["enabled"]);
  j.run("select List3 5");
  EXPECT_EQ(j.caption("Label51"),
            "Szybciej blokujesz ciosy. Każdy blok wymaga naciśnięcia jednego znaku mniej. (wymagania: poziom 10)");
  j.run("click Command17");
  EXPECT_EQ(j.caption("Label51"), "Nie spełniasz wymagań, niezbędnych do zdobycia tej umiejętności.");
  EXPECT_TRUE(j.visible("Frame19"));
  j.run("select List3 7");
  j.run("click Command17");
  EXPECT_FALSE(j.visible("Frame19"));
  EXPECT_TRUE(j.dump("Command5")["enabled"]);
  EXPECT_EQ(j.dump("List4")["items"], nlohmann::json::array({"Nauka"}));
  j.run("click Command5");
  auto st = j.dump();
  EXPECT_EQ(st["abilities"][7], true);
  EXPECT_EQ(st["level"], 3);
  EXPECT_FALSE(j.visible("Frame3"));
}

TEST(HeroJourney, BeatingTheEndOfChapterOneLeadsIntoChapterTwo) {
  Journey j;
  j.openCreation();
  j.create();
  j.run("cell 65 18");
  // Walk along row 1 to the cell beside the two elves.
  for (int step = 0; step < 29; ++step) j.run("key Right");
  EXPECT_EQ(j.dump()["playerCell"], 63);
  EXPECT_FALSE(j.dump()["inCombat"]);
  j.run("key Right");
  auto st = j.dump();
  ASSERT_TRUE(st["inCombat"]);
  EXPECT_EQ(st["encounterCell"], 65);
  j.winFight();
  if (HasFatalFailure()) return;
  j.run("key Space");
  EXPECT_TRUE(j.visible("Frame21"));
  EXPECT_EQ(j.caption("Label56"), "Rozdział 2");
  EXPECT_EQ(j.dump()["chapter"], 1);
  j.run("wait 4999");
  EXPECT_TRUE(j.visible("Frame21"));
  j.run("wait 1");
  EXPECT_FALSE(j.visible("Frame21"));
  st = j.dump();
  EXPECT_EQ(st["chapter"], 2);
  EXPECT_EQ(st["playerCell"], 34);
  EXPECT_EQ(j.dump("Image3")["left"], 360);
  EXPECT_EQ(j.dump("Image3")["top"], 360);
}

}  // namespace tq::test
