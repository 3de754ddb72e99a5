// The end of a fight: victory and its reward, defeat, the death panel and the retry.
#include "combat/enemies/end_of_combat.h"

#include <gtest/gtest.h>

#include "combat/player/player_actions.h"
#include "tests/combat/combat_fixture.h"

namespace tq {

namespace {

// Rewards `rewards` in the three slots, every enemy dead, then the reward tick with Rnd `rnd`.
void rewardWith(Fight& f, std::array<int16_t, 3> rewards, double rnd, bool learning = false) {
  f.st().abilities[7] = learning;
  f.st().enemyReward = rewards;
  f.st().experience = 0;
  f.st().gold = 0;
  f.game.rnd.script(rnd);
  f.game.timers.start(TimerId::Timer9);
  VictoryReward(f.game);
}

}  // namespace

TEST(Reward, SumsForOneTwoAndThreeEnemiesWithAndWithoutLearning) {
  struct Case {
    std::array<int16_t, 3> rewards;
    bool learning;
    double rnd;
    int experience, gold;
  };
  const Case cases[] = {
      {{0, 100, 0}, false, 0.999, 100, 99}, {{0, 100, 0}, true, 0.5, 105, 50},    {{20, 0, 30}, false, 0.999, 75, 74},
      {{20, 0, 30}, true, 0.0, 78, 0},      {{40, 40, 40}, false, 0.5, 240, 120}, {{0, 0, 0}, false, 0.5, 0, 0},
  };
  for (const Case& c : cases) {
    Fight f;
    rewardWith(f, c.rewards, c.rnd, c.learning);
    EXPECT_EQ(f.st().experience, c.experience);
    EXPECT_EQ(f.st().gold, c.gold);
    EXPECT_EQ(f.s().Label19[0].caption, "Zdobyłeś " + std::to_string(c.experience) + " doświadczenia!");
    EXPECT_EQ(f.s().Label35[0].caption, "Zdobyłeś " + std::to_string(c.gold) + " złota!");
    EXPECT_TRUE(f.s().Frame8.visible);
    EXPECT_FALSE(f.game.timers.enabled(TimerId::Timer9));
  }
}

TEST(Reward, GoldSaturatesAtTheTopOfItsRange) {
  Fight f;
  rewardWith(f, {0, 1000, 0}, 0.5, false);
  f.st().gold = 32700;
  f.st().enemyReward = {0, 1000, 0};
  f.game.rnd.script(0.5);
  VictoryReward(f.game);
  EXPECT_EQ(f.st().gold, 32767);
  EXPECT_EQ(f.st().experience, 2000);
}

TEST(Reward, BlessingIsTakenBackAndOfferedAgain) {
  Fight f;
  f.st().weaponBonus = 28;
  f.st().spellWeaponBonus = 18;
  f.st().spellUsable[3] = false;
  f.st().abilities[4] = true;
  rewardWith(f, {0, 10, 0}, 0.0);
  EXPECT_EQ(f.st().weaponBonus, 10);
  EXPECT_EQ(f.st().spellWeaponBonus, 0);
  EXPECT_TRUE(f.st().spellUsable[3]);
}

TEST(Victory, TheLastKillStopsTheEnemiesAndThePanelComes1700msLater) {
  Fight f;
  f.elfFight();
  f.st().enemyHealth[1] = 1;
  f.game.rnd.script(0.0);
  StrikeEnemy(f.game, 1, 1);
  for (TimerId id : {TimerId::Timer5, TimerId::Timer6, TimerId::Timer8}) EXPECT_FALSE(f.game.timers.enabled(id));
  // The strike re-arms its slot after the kill; that tick finds the slot dead and arms nothing.
  EXPECT_TRUE(f.game.timers.enabled(TimerId::Timer9));
  f.game.advanceBy(1699);
  EXPECT_FALSE(f.s().Frame8.visible);
  f.game.advanceBy(1);
  EXPECT_TRUE(f.s().Frame8.visible);
  EXPECT_EQ(f.st().experience, 100);
  EXPECT_FALSE(f.game.timers.enabled(TimerId::Timer5));
  EXPECT_FALSE(f.game.timers.enabled(TimerId::Timer7));
  EXPECT_FALSE(HeadCell(f.s(), 2).visible);
  EXPECT_TRUE(f.st().inCombat);
}

TEST(Victory, ClearingTheSlotsZeroesTheirSevenFields) {
  Fight f;
  f.threeEnemies();
  ClearEnemySlots(f.game);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(f.st().enemyDamage[i], 0);
    EXPECT_EQ(f.st().enemySpeed[i], 0);
    EXPECT_EQ(f.st().enemyMagicResist[i], 0);
    EXPECT_EQ(f.st().enemyMaxHealth[i], 0);
    EXPECT_EQ(f.st().enemyHealth[i], 0);
    EXPECT_EQ(f.st().enemyArmour[i], 0);
    EXPECT_EQ(f.st().enemyReward[i], 0);
  }
}

TEST(Defeat, FreezesTheFightAndShowsTheDeathPanelASecondLater) {
  Fight f;
  f.threeEnemies();
  f.s().Shape5[1].show();
  f.game.timers.start(TimerId::Timer16_1);
  f.game.timers.start(TimerId::Timer6);
  HeroDefeated(f.game);
  EXPECT_TRUE(f.s().Image8[3].visible);
  EXPECT_FALSE(f.s().Shape5[1].visible);
  for (TimerId id : {TimerId::Timer16_1, TimerId::Timer6, TimerId::Timer5})
    EXPECT_FALSE(f.game.timers.enabled(id)) << Timers::name(id);
  f.game.advanceBy(999);
  EXPECT_FALSE(f.s().Frame15.visible);
  f.game.advanceBy(1);
  EXPECT_TRUE(f.s().Frame15.visible);
  EXPECT_EQ(f.s().focus, &f.s().Command13);
  EXPECT_FALSE(f.game.timers.enabled(TimerId::Timer14));
  // The title line does nothing; the victory lines do nothing while their panel is hidden.
  f.game.events.click(f.game, "Label19(1)");
  f.game.events.click(f.game, "Label19(0)");
  EXPECT_TRUE(f.s().Frame15.visible);
  EXPECT_TRUE(f.st().inCombat);
}

TEST(Retry, SameEnemiesAtFullHealthWhatTheFightSpentStaysSpent) {
  Fight f;
  f.st().lifePotions = 2;
  f.st().vitalityItemBonus = 4;
  f.threeEnemies();
  // The hero drank a potion, blessed his blade and killed two enemies before falling.
  DrinkLifePotion(f.game);
  f.st().spellUsable[3] = false;
  f.st().spellWeaponBonus = 12;
  f.st().weaponBonus = 22;
  KillEnemy(f.game, 0);
  KillEnemy(f.game, 2);
  f.st().enemyHealth[1] = 3;
  f.st().life = -4;
  f.st().mana = 1;
  HeroDefeated(f.game);
  f.game.advanceBy(1000);
  ASSERT_TRUE(f.s().Frame15.visible);

  f.game.events.click(f.game, "Command13");
  EXPECT_FALSE(f.s().Frame15.visible);
  EXPECT_FALSE(f.s().Image8[3].visible);
  EXPECT_TRUE(f.st().inCombat);
  EXPECT_EQ(f.st().life, 64);
  EXPECT_EQ(f.st().mana, 17);
  for (int i = 0; i < 3; ++i) {
    EXPECT_TRUE(f.s().Image6[i].visible);
    EXPECT_FALSE(f.s().Image8[i].visible);
    EXPECT_EQ(f.st().enemyHealth[i], f.st().enemyMaxHealth[i]);
  }
  EXPECT_EQ(f.st().lifePotions, 1);
  EXPECT_EQ(f.st().weaponBonus, 22);
  EXPECT_FALSE(f.st().spellUsable[3]);
  EXPECT_EQ(f.st().enemyReward[0], 110);
  EXPECT_EQ(f.s().Frame7.width, 10);
  EXPECT_EQ(f.s().Shape3[3].width, 855);
  EXPECT_EQ(f.s().Shape3[4].height, 735);
  f.open();
  for (int i = 0; i < 3; ++i) {
    EXPECT_TRUE(HeadCell(f.s(), i + 1).visible);
    EXPECT_EQ(f.s().Shape3[i].width, 855);
  }
  EXPECT_TRUE(f.game.timers.enabled(TimerId::Timer5));
}

TEST(Defeat, LoadFromTheDeathPanelAndChangingOnesMind) {
  Fight f;
  f.elfFight();
  HeroDefeated(f.game);
  f.game.advanceBy(1000);
  // The corner menu was left open: loading from the death panel closes its entries but the
  // difficulty one.
  for (Element* e : {&f.s().Label38, &f.s().Label39, &f.s().Label40, &f.s().Label46}) e->show();
  f.game.timers.start(TimerId::Timer10);
  f.game.events.click(f.game, "Command12");
  EXPECT_FALSE(f.s().Label38.visible || f.s().Label39.visible || f.s().Label40.visible);
  EXPECT_TRUE(f.s().Label46.visible);
  EXPECT_FALSE(f.game.timers.enabled(TimerId::Timer10));
  EXPECT_FALSE(f.s().Frame15.visible);
  EXPECT_FALSE(f.s().Frame7.visible);
  EXPECT_TRUE(f.s().Frame11.visible);
  // "Anuluj" on the load panel must not strand the hero in a fight that is neither shown nor
  // going on: the death panel comes back, and the fight can be repeated from it.
  f.game.events.click(f.game, "Command10");
  EXPECT_FALSE(f.s().Frame11.visible);
  EXPECT_TRUE(f.s().Frame15.visible);
  EXPECT_TRUE(f.s().Frame7.visible);
  f.game.events.click(f.game, "Command13");
  f.open();
  EXPECT_TRUE(f.s().Image6[1].visible);
  EXPECT_TRUE(f.game.timers.enabled(TimerId::Timer5));
  EXPECT_EQ(f.st().life, 60);
}

TEST(Defeat, CancellingALoadOutsideADefeatShowsNoDeathPanel) {
  Fight f;
  f.elfFight();
  f.s().Frame11.show();
  f.game.events.click(f.game, "Command10");
  EXPECT_FALSE(f.s().Frame15.visible);
  f.st().inCombat = false;
  f.s().Image8[3].show();
  f.s().Frame11.show();
  f.game.events.click(f.game, "Command10");
  EXPECT_FALSE(f.s().Frame15.visible);
}

}  // namespace tq
