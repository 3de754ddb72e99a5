// What each completed action does: blocks, weapon blows, the four spells, the potions, kills.
#include "combat/player/player_actions.h"

#include <gtest/gtest.h>

#include "combat/enemies/attack_cycle.h"
#include "combat/player/combat_screen.h"
#include "tests/combat/combat_fixture.h"

namespace tq {

// Completing a block takes exactly one draw, for the sound, and clears the action. The enemy's bar
// in Shape2 then holds its width for 1000 ms and restarts from width 1 with a positive step, while
// Timer7 stays off.
TEST(Block, FreezesTheBarAndRearmsASecondLater) {
  Fight f;
  f.elfFight();
  f.game.advanceBy(300);
  const int width = f.s().Shape2[1].width;
  ASSERT_GT(width, 1);
  f.st().currentAction = 2;
  f.game.rnd.script(0.55);  // Rnd * 10 = 5.5 picks the second block sound
  CompleteBlock(f.game, 1);
  EXPECT_EQ(f.game.rnd.scriptedLeft(), 0u);
  EXPECT_EQ(f.st().currentAction, 0);
  // 900 ms plus the next 100 ms puts the re-arm exactly 1000 ms after the block.
  f.game.advanceBy(900);
  EXPECT_EQ(f.s().Shape2[1].width, width);  // frozen for the pause
  EXPECT_TRUE(HeadCell(f.s(), 2).visible);
  f.game.advanceBy(100);
  EXPECT_EQ(f.s().Shape2[1].width, 1);  // armed afresh
  EXPECT_GT(f.st().enemyBarStep[1], 0);
  EXPECT_FALSE(f.game.timers.enabled(TimerId::Timer7));
}

TEST(Strike, DamageThroughArmourMatchesTheWorkedExample) {
  // Strength 12 and weapon 3, a middle attack against armour 10: 8, 9, 9 or 10.
  const int expected[4] = {8, 9, 9, 10};
  // (r + 0.5) / 4 places Rnd in the middle of bucket r, so Int(Rnd * 4) is exactly r with no
  // rounding at the edges.
  for (int r = 0; r < 4; ++r) {
    Fight f;
    f.elfFight();
    f.st().weaponBonus = 3;
    f.st().enemyArmour[1] = 10;
    f.st().enemyHealth[1] = 50;
    f.game.rnd.script({(r + 0.5) / 4, 0.0});
    // r % 2 alternates cells 3 and 4 across the four runs, so both are covered.
    StrikeEnemy(f.game, 1, 3 + r % 2);  // completion at cell 3 or 4 is the same middle attack
    EXPECT_EQ(f.st().enemyHealth[1], 50 - expected[r]) << r;
  }
}

// Cells 1 and 2 give the short attack (5), cells 3 and 4 the middle one (8) and cells 5 and 6 the
// long one (12). Index 0 of the table is padding, so the cell number indexes it directly.
TEST(Strike, PowerByCompletionCell) {
  // Strength 12, no weapon, no armour, Int(Rnd * 4) = 0: 12/4+2, 12/3+4, 12/2+6.
  const int expected[7] = {0, 5, 5, 8, 8, 12, 12};
  for (int c = 1; c <= 6; ++c) {
    Fight f;
    f.elfFight();
    f.st().enemyHealth[1] = 50;
    f.game.rnd.script({0.0, 0.0});
    StrikeEnemy(f.game, 1, c);
    EXPECT_EQ(50 - f.st().enemyHealth[1], expected[c]) << c;
  }
}

// A short attack at cell 2 deals 5, leaving 45. The strike cancels the enemy's blow in progress:
// head cell and typed letters hidden, bar step zeroed, Timer7 armed. The flash sits 120 up and
// left of the enemy's picture.
TEST(Strike, InterruptsTheBlowAndResetsTheTyping) {
  Fight f;
  f.elfFight();
  f.game.advanceBy(300);
  f.st().enemyHealth[1] = 50;
  f.st().currentAction = 6;
  f.game.rnd.script({0.0, 0.0});
  StrikeEnemy(f.game, 1, 2);
  EXPECT_FALSE(HeadCell(f.s(), 2).visible);
  for (const Element& c : f.s().Label23) EXPECT_FALSE(c.visible);
  EXPECT_EQ(f.st().enemyBarStep[1], 0);
  EXPECT_TRUE(f.game.timers.enabled(TimerId::Timer7));
  EXPECT_TRUE(f.game.timers.enabled(TimerId::Timer12));  // hit flash over the enemy
  EXPECT_EQ(f.s().Image9.left, f.s().Image6[1].left - 120);
  EXPECT_EQ(f.s().Image9.top, f.s().Image6[1].top - 120);
  EXPECT_EQ(f.st().currentAction, 0);
  // 45 / 50 * 855 is 769.5, which rounds to 770.
  EXPECT_EQ(f.s().Shape3[1].width, 770);  // 45 / 50 of 855
}

// Health above zero, even 1, keeps the enemy shown with a bar of at least 6. Exactly 0 swaps its
// picture for Image8, shrinks the bar to width 1 rather than 0, and hides that slot's rows and
// extras.
TEST(Strike, ExactlyZeroHealthKillsOneLeftKeepsASliverOfBar) {
  Fight f;
  f.threeEnemies();  // vampire 140, necromancer 100 (armour 30), vampire 140
  f.st().enemyArmour[0] = 0;
  f.st().enemyHealth[0] = 6;  // a short attack with Int(Rnd*4) = 0 deals 5
  f.game.rnd.script({0.0, 0.0});
  StrikeEnemy(f.game, 0, 1);
  EXPECT_EQ(f.st().enemyHealth[0], 1);
  EXPECT_TRUE(f.s().Image6[0].visible);
  EXPECT_EQ(f.s().Shape3[0].width, 6);  // round(1 / 140 * 855)

  f.game.advanceBy(200);
  f.st().enemyHealth[0] = 5;
  f.game.rnd.script({0.0});
  StrikeEnemy(f.game, 0, 1);
  EXPECT_EQ(f.st().enemyHealth[0], 0);
  EXPECT_FALSE(f.s().Image6[0].visible);
  EXPECT_TRUE(f.s().Image8[0].visible);
  EXPECT_EQ(f.s().Shape3[0].width, 1);
  EXPECT_FALSE(f.s().Label20[3].visible);
  EXPECT_FALSE(f.s().Label20[4].visible);
  EXPECT_EQ(f.shownExtras(4), 0);
  EXPECT_EQ(f.shownExtras(5), 0);
  // Timer9, which leads to the victory panel, starts only when the last enemy falls.
  EXPECT_FALSE(f.game.timers.enabled(TimerId::Timer9));  // two enemies still stand
}

// freezeEnemies keeps the bars at the widths castAt sets. Each cast resets every health to 100 and
// mana to 15, and the struck slot is the one left at 91.
TEST(Missile, SeeksTheWidestBarAndTiesGoToTheFirstAliveSlot) {
  Fight f;
  f.st().spellUsable[0] = true;
  f.threeEnemies();
  f.freezeEnemies();
  for (int i = 0; i < 3; ++i) f.st().enemyMagicResist[i] = 0;
  f.st().intelligence = 15;

  auto castAt = [&](int w0, int w1, int w2) {
    f.s().Shape2[0].width = w0;
    f.s().Shape2[1].width = w1;
    f.s().Shape2[2].width = w2;
    for (int i = 0; i < 3; ++i) f.st().enemyHealth[i] = 100;
    f.st().mana = 15;
    f.game.rnd.script(0.0);  // damage 0 + 15/3 + 4 = 9
    CastMagicMissile(f.game);
    for (int i = 0; i < 3; ++i)
      if (f.st().enemyHealth[i] == 91) return i;
    return -1;
  };
  EXPECT_EQ(castAt(1, 1, 1), 0);
  EXPECT_EQ(castAt(300, 500, 400), 1);
  EXPECT_EQ(castAt(300, 500, 500), 0);  // tie for the widest
  EXPECT_EQ(castAt(10, 20, 900), 2);
  // Each missile costs 4 mana: 15 becomes 11.
  EXPECT_EQ(f.st().mana, 11);
  // A dead enemy is never struck, but its frozen bar still counts against the others'.
  f.s().Image6[0].hide();
  // With the dead slot 0 widest, the missile goes to slot 1, the first alive, not to slot 2, the
  // widest alive. Once slot 0 is no longer widest, the widest alive slot wins again.
  EXPECT_EQ(castAt(900, 20, 30), 1);
  EXPECT_EQ(castAt(5, 20, 30), 2);
}

TEST(Spells, MagicResistanceTakesItsShareOffTheBase) {
  Fight f;
  f.elfFight();
  f.st().intelligence = 30;
  f.st().spellItemBonus = 0;
  f.st().enemyMagicResist[1] = 75;
  f.st().enemyHealth[1] = 50;
  f.st().mana = 30;
  // Rnd 0.99 makes Int(Rnd * 4) = 3.
  f.game.rnd.script(0.99);  // 3 + 30/3 + 4 = 17; a quarter is 4.25, Int gives 4
  CastMagicMissile(f.game);
  EXPECT_EQ(f.st().enemyHealth[1], 46);
}

// A fireball costs 10 mana and hits every living enemy with one draw each. Health equal to the
// damage dies, and resistance 50 halves it. Every enemy's blow is cancelled, and the fight ends
// only when none is left.
TEST(Spells, FireballStrikesEveryEnemyAndTheLastKillEndsTheFight) {
  Fight f;
  f.threeEnemies();
  f.st().intelligence = 30;  // base 0 + 15 + 4 = 19 with Int(Rnd*4) = 0
  f.st().mana = 12;
  f.st().enemyHealth = {19, 200, 10};
  f.st().enemyMagicResist = {0, 50, 0};
  f.game.rnd.script({0.0, 0.0, 0.0});
  CastFireball(f.game);
  EXPECT_EQ(f.st().mana, 2);
  EXPECT_EQ(f.st().enemyHealth[0], 0);
  EXPECT_EQ(f.st().enemyHealth[1], 191);  // half of 19 is 9.5, Int 9
  EXPECT_FALSE(f.s().Image6[0].visible);
  EXPECT_TRUE(f.s().Image6[1].visible);
  for (int slot = 0; slot < 3; ++slot) {
    EXPECT_FALSE(HeadCell(f.s(), slot + 1).visible);
    EXPECT_EQ(f.shownExtras(slot + 1), 0);
    EXPECT_EQ(f.st().enemyBarStep[slot], 0);
  }
  EXPECT_FALSE(f.game.timers.enabled(TimerId::Timer9));

  f.st().enemyHealth[1] = 9;
  f.st().mana = 10;
  f.game.rnd.script(0.0);
  CastFireball(f.game);
  EXPECT_FALSE(f.s().Image6[1].visible);
  // The second cast needs one draw, for the one living enemy. Its kill starts Timer9 and stops
  // Timer5.
  EXPECT_TRUE(f.game.timers.enabled(TimerId::Timer9));
  EXPECT_FALSE(f.game.timers.enabled(TimerId::Timer5));
}

// The first draw picks slot 1 and the second sets the length. The cases fit 80 ms per point of
// intelligence plus Rnd × 2000, capped at 7000, then cut by the resistance percentage. Each cast
// costs 8 mana.
TEST(Paralysis, DurationCapsAndResistance) {
  struct Case {
    int power, resist;
    double rnd;
    int expected;
  };
  const Case cases[] = {
      {88, 0, 0.0, 7000},                          // 7040 is capped
      {87, 0, 0.0, 6960},                          // 6960 .. 7000 at 87
      {87, 0, 0.9999, 7000},  {30, 0, 0.5, 3400},  // 1000 + 2400
      {88, 75, 0.0, 1750},                         // a quarter of the capped time
      {10, 75, 0.25, 325},                         // (500 + 800) / 4
      {10, 10, 0.00025, 720},                      // 800 less 10 %: 720
  };
  for (const Case& c : cases) {
    Fight f;
    f.elfFight();
    f.st().intelligence = static_cast<int16_t>(c.power);
    f.st().enemyMagicResist[1] = static_cast<int16_t>(c.resist);
    f.st().mana = 20;
    f.game.rnd.script({0.5, c.rnd});  // target draw 5: slot 1
    CastParalysis(f.game);
    EXPECT_EQ(f.game.timers.interval(TimerId::Timer16_1), c.expected) << c.power << " " << c.resist;
    EXPECT_TRUE(f.game.timers.enabled(TimerId::Timer16_1));
    EXPECT_TRUE(f.s().Shape5[1].visible);
    EXPECT_EQ(f.st().mana, 12);
  }
}

// The third draw of each script sets the length. A held enemy's head cell is hidden.
TEST(Paralysis, TargetDrawSkipsHeldEnemiesAndFallsBackToTheFirstAlive) {
  Fight f;
  f.twoElves();  // slots 0 and 2
  f.st().enemyMagicResist = {0, 0, 0};
  f.st().mana = 40;
  f.st().intelligence = 10;
  // Draws 5 (slot 1, empty), then 2 (slot 0).
  f.game.rnd.script({0.5, 0.2, 0.0});
  CastParalysis(f.game);
  EXPECT_TRUE(f.s().Shape5[0].visible);
  EXPECT_FALSE(HeadCell(f.s(), 1).visible);
  // Slot 0 is held: a draw of it is refused, 8 gives slot 2.
  f.game.rnd.script({0.1, 0.8, 0.0});
  CastParalysis(f.game);
  EXPECT_TRUE(f.s().Shape5[2].visible);
  // Both held: after 100 refused draws the first alive slot is paralysed afresh.
  f.game.advanceBy(300);
  for (int i = 0; i < 100; ++i) f.game.rnd.script(0.1);
  f.game.rnd.script(0.5);  // 1000 + 800 ms
  CastParalysis(f.game);
  EXPECT_EQ(f.game.timers.interval(TimerId::Timer16_0), 1800);
  // Re-paralysing restarts the timer from now rather than adding to the time still running.
  EXPECT_EQ(f.game.timers.due(TimerId::Timer16_0), f.game.timers.now() + 1800);
  EXPECT_EQ(f.game.rnd.scriptedLeft(), 0u);
}

// At 800 ms the overlay goes, the bar restarts from 1 and the head cell returns.
TEST(Paralysis, HeldBarStandsStillThenRestartsFromOne) {
  Fight f;
  f.elfFight();
  f.game.advanceBy(500);
  f.st().enemyMagicResist[1] = 0;
  f.st().intelligence = 10;
  f.st().mana = 20;
  f.game.rnd.script({0.5, 0.0});  // slot 1 for 800 ms
  CastParalysis(f.game);
  const int width = f.s().Shape2[1].width;
  ASSERT_GT(width, 1);
  f.game.advanceBy(700);
  EXPECT_EQ(f.s().Shape2[1].width, width);
  f.game.advanceBy(100);
  EXPECT_FALSE(f.s().Shape5[1].visible);
  EXPECT_EQ(f.s().Shape2[1].width, 1);
  EXPECT_TRUE(HeadCell(f.s(), 2).visible);
}

// Rnd 0.5 gives 18 extra weapon, kept apart in spellWeaponBonus so that victory can take it back.
// The spell costs 10 mana and is marked unusable, so its row stays hidden even after a mana
// potion.
TEST(Blessing, RaisesTheWeaponForTheFightAndIsNotOfferedAgain) {
  Fight f;
  f.st().spellUsable = {false, false, false, true};
  f.st().intelligence = 20;
  f.st().maxMana = 20;
  f.st().level = 5;
  f.st().weaponBonus = 10;
  f.st().manaPotions = 2;
  f.elfFight();
  f.game.rnd.script(0.5);  // Int(5 * 0.5) = 2
  CastBlessing(f.game);
  EXPECT_EQ(f.st().spellWeaponBonus, 18);
  EXPECT_EQ(f.st().weaponBonus, 28);
  EXPECT_FALSE(f.st().spellUsable[3]);
  EXPECT_EQ(f.st().mana, 10);
  // The flash is placed 120 left of Image7 rather than over an enemy.
  EXPECT_EQ(f.s().Image9.left, f.s().Image7.left - 120);
  ResetCombinations(f.game);
  EXPECT_FALSE(f.s().Label20[9].visible);
  f.game.advanceBy(200);
  DrinkManaPotion(f.game);
  EXPECT_FALSE(f.s().Label20[9].visible);
}

// A potion drunk at full life is still used up: the count drops to 1. The last potion hides its
// row (Label20[11]).
TEST(Potions, LifePotionCapsAtTheVitalityBoundAndHidesWithTheLast) {
  Fight f;
  f.st().lifePotions = 2;
  f.st().manaPotions = 1;
  f.st().vitalityItemBonus = 10;
  f.elfFight();
  EXPECT_EQ(f.st().life, 70);
  DrinkLifePotion(f.game);  // at full life nothing changes
  EXPECT_EQ(f.st().life, 70);
  EXPECT_EQ(f.s().Label21[0].caption, "1");
  EXPECT_TRUE(f.s().Label20[11].visible);
  f.st().life = 21;
  DrinkLifePotion(f.game);  // 30 + 21 = 51: above maxLife is fine within the bound
  EXPECT_EQ(f.st().life, 51);
  EXPECT_EQ(f.s().Shape3[3].width, 623);  // round(51 / 70 * 855) = round(622.9)
  EXPECT_FALSE(f.s().Label20[11].visible);
  EXPECT_EQ(f.shownExtras(12), 0);
  EXPECT_TRUE(f.s().Label20[12].visible);
  EXPECT_EQ(f.shownExtras(13), 4);
}

// The potion adds half of max mana, with a half rounding to even, capped at max mana: 13 + 8 = 21
// becomes 15. Enough mana brings the spell row back, and the third potion hides the potion row.
TEST(Potions, ManaPotionRoundsHalvesToEvenAndBringsSpellRowsBack) {
  Fight f;
  f.st().manaPotions = 3;
  f.st().spellUsable[0] = true;
  f.elfFight();
  f.st().mana = 0;  // M = 15: 7.5 rounds to the even 8
  ResetCombinations(f.game);
  EXPECT_FALSE(f.s().Label20[9].visible);
  DrinkManaPotion(f.game);
  EXPECT_EQ(f.st().mana, 8);
  EXPECT_TRUE(f.s().Label20[9].visible);
  EXPECT_EQ(f.shownExtras(10), 3);
  f.st().mana = 13;
  DrinkManaPotion(f.game);
  EXPECT_EQ(f.st().mana, 15);
  f.st().maxMana = 16;  // M = 16: 8 + 1 = 9 exactly
  f.st().mana = 1;
  DrinkManaPotion(f.game);
  EXPECT_EQ(f.st().mana, 9);
  EXPECT_FALSE(f.s().Label20[12].visible);
}

// The bar keeps its bottom at Shape1[7].top + 735 and grows upward. Its height is mana / 15 of
// 735, so 5 gives 245, and negative mana is clamped to 0 for drawing only.
TEST(Potions, NegativeManaDrawsAnEmptyBarAndKeepsItsValue) {
  Fight f;
  f.elfFight();
  f.st().mana = -6;
  SetManaBar(f.game);
  EXPECT_EQ(f.st().mana, -6);
  EXPECT_EQ(f.s().Shape3[4].height, 0);
  EXPECT_EQ(f.s().Shape3[4].top, f.s().Shape1[7].top + 735);
  f.st().mana = 5;
  SetManaBar(f.game);
  EXPECT_EQ(f.s().Shape3[4].height, 245);
  EXPECT_EQ(f.s().Shape3[4].top, 2760 + 735 - 245);
}

}  // namespace tq
