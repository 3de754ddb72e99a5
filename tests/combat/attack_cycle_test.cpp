// The opening of the combat screen, the arming of blows and the bars that land them.
#include "combat/enemies/attack_cycle.h"

#include <gtest/gtest.h>

#include "combat/player/combat_screen.h"
#include "tests/combat/combat_fixture.h"

namespace tq {

namespace {

// Arms slot `slot` with the blow kind that round(Rnd * 10) = r gives; the letters come first.
void armWith(Fight& f, int slot, int r) {
  // Clearing every head caption first means none of the four scripted letters can clash with a
  // head already on screen, so each is used as drawn and the fifth value is left for the blow
  // kind.
  for (Element& h : f.s().Label20) h.caption.clear();
  // RndFor(r, 10) is r / 10, so Rnd * 10 comes back to r exactly; r = 7 scripts 0.7.
  f.game.rnd.script({0.1, 0.2, 0.3, 0.4, RndFor(r, 10)});
  ArmEnemyAttack(f.game, slot);
}

}  // namespace

// The frame starts 10 wide with every head hidden; one 50 ms tick short of 25 the growing timer
// still runs and the enemy bars have not started; at the 25th the frame has its full size, Timer4
// stops and Timer5 starts.
TEST(Opening, GrowsForTwentyFiveTicksThenOffersTheFight) {
  Fight f;
  f.st().lifePotions = 1;
  f.st().spellUsable = {false, true, false, false};
  f.setUp(65, 1);  // elves in slots 0 and 2
  EXPECT_TRUE(f.st().inCombat);
  EXPECT_EQ(f.s().Frame7.width, 10);
  for (const Element& h : f.s().Label20) EXPECT_FALSE(h.visible);
  f.game.advanceBy(24 * 50);
  EXPECT_TRUE(f.game.timers.enabled(TimerId::Timer4));
  EXPECT_FALSE(f.s().Label20[3].visible);
  EXPECT_FALSE(f.game.timers.enabled(TimerId::Timer5));
  f.game.advanceBy(50);
  const Element& fr = f.s().Frame7;
  EXPECT_EQ(fr.left, 3350);
  EXPECT_EQ(fr.top, 1600);
  EXPECT_EQ(fr.width, 5010);
  EXPECT_EQ(fr.height, 4410);
  EXPECT_FALSE(f.game.timers.enabled(TimerId::Timer4));
  EXPECT_TRUE(f.game.timers.enabled(TimerId::Timer5));
  // The heads tied to a slot are checked as slot, 2 * slot + 3 and 2 * slot + 4: 0, 3, 4 for slot
  // 0 and 2, 7, 8 for slot 2, while slot 1's 1, 5, 6 stay hidden.
  for (int slot : {0, 2}) {
    for (int headIndex : {slot, 2 * slot + 3, 2 * slot + 4}) EXPECT_TRUE(f.s().Label20[headIndex].visible);
    EXPECT_TRUE(f.s().Shape1[slot].visible);
    // Each attack bar starts at width 1 and each health bar at its full 855.
    EXPECT_EQ(f.s().Shape2[slot].width, 1);
    EXPECT_EQ(f.s().Shape3[slot].width, 855);
  }
  for (int headIndex : {1, 5, 6}) EXPECT_FALSE(f.s().Label20[headIndex].visible);
  EXPECT_FALSE(f.s().Shape1[1].visible);
  // With only spellUsable[1] set, just spell head 9 shows, and the single life potion shows head
  // 11 but not 12.
  EXPECT_TRUE(f.s().Label20[9].visible);
  EXPECT_FALSE(f.s().Label20[10].visible);
  EXPECT_TRUE(f.s().Label20[11].visible);
  EXPECT_FALSE(f.s().Label20[12].visible);
}

// By the table, r of 0 to 3 gives kind 1, 4 to 6 kind 2 and 7 to 10 kind 3, and the step falls as
// the kind or the difficulty rises; slot 1's block, action 2, shows as many extra cells as the
// kind.
TEST(Arming, StepSizesByKindSpeedAndDifficulty) {
  struct Case {
    int difficulty, speed, r, kind, step;
  };
  const Case cases[] = {
      {100, 12, 3, 1, 34}, {100, 12, 4, 2, 22},  {100, 12, 6, 2, 22}, {100, 12, 7, 3, 16}, {150, 12, 0, 1, 23},
      {150, 12, 5, 2, 15}, {150, 12, 10, 3, 11}, {100, 25, 8, 3, 22},  // 22.5 rounds to the even 22
      {200, 30, 2, 1, 35},
  };
  for (const Case& c : cases) {
    Fight f;
    f.elfFight();
    f.st().difficultyFactor = static_cast<int16_t>(c.difficulty);
    f.st().enemySpeed[1] = static_cast<int16_t>(c.speed);
    armWith(f, 1, c.r);
    EXPECT_EQ(f.st().enemyAttackKind[1], c.kind) << c.difficulty << "/" << c.speed << "/" << c.r;
    EXPECT_EQ(f.st().enemyBarStep[1], c.step) << c.difficulty << "/" << c.speed << "/" << c.r;
    EXPECT_EQ(f.shownExtras(2), c.kind);
  }
}

TEST(Arming, LightBlowAtDifficulty150TakesFortyEightTicks) {
  Fight f;
  f.elfFight();
  f.st().difficultyFactor = 150;
  f.st().enemySpeed[1] = 12;
  f.st().life = 1000;
  armWith(f, 1, 0);
  // 4700 ms is 47 bar ticks: the bar stands at 1 + 47 * 23 = 1082 with no blow yet, and one more
  // tick of 23 lands it.
  f.game.advanceBy(4700);
  EXPECT_EQ(f.st().life, 1000);
  EXPECT_EQ(f.s().Shape2[1].width, 1 + 47 * 23);
  // Scripting 0.0 fixes the draws of the landing tick.
  f.game.rnd.script(0.0);
  f.game.advanceBy(100);
  EXPECT_LT(f.st().life, 1000);
}

// With reflex each kind shows kind − 1 extra cells, and the block head comes back unsunken in the
// block colour.
TEST(Arming, ReflexTakesOneLetterOffEveryBlock) {
  Fight f;
  f.st().abilities[5] = true;
  f.elfFight();
  for (int r : {0, 5, 9}) {
    armWith(f, 1, r);
    EXPECT_EQ(f.shownExtras(2), f.st().enemyAttackKind[1] - 1);
    EXPECT_FALSE(HeadCell(f.s(), 2).sunken);
    EXPECT_EQ(HeadCell(f.s(), 2).back, kBlockColour);
  }
  // The slot's picture and its head are hidden first, so a shown head afterwards could only come
  // from arming.
  f.s().Image6[0].hide();
  f.s().Label20[0].hide();
  ArmEnemyAttack(f.game, 0);  // an empty slot is never armed
  EXPECT_FALSE(f.s().Label20[0].visible);
}

TEST(Blow, DamageThroughTheHerosArmour) {
  struct Case {
    int armour;
    double rnd;
    int damage;
  };
  // A light blow of damage 50: 12.5 + 2 + 0..3 is 14 to 17; at armour 30, 10 to 12.
  const Case cases[] = {{0, 0.0, 14}, {0, 0.99, 17}, {30, 0.0, 10}, {30, 0.5, 11}, {30, 0.99, 12}};
  for (const Case& c : cases) {
    Fight f;
    f.elfFight();
    f.st().armourBonus = static_cast<int16_t>(c.armour);
    f.st().enemyDamage[1] = 50;
    f.st().life = 60;
    f.st().enemyAttackKind[1] = 1;
    // A width of 1094 puts the bar where the very next tick lands the blow.
    f.s().Shape2[1].width = 1094;
    f.game.rnd.script(c.rnd);
    EnemyAttackTick(f.game);
    EXPECT_EQ(f.st().life, 60 - c.damage) << c.armour << " " << c.rnd;
    // The hit flash is placed 120 to the left of the hero's image, and Timer12 later moves it
    // away.
    EXPECT_EQ(f.s().Image9.left, f.s().Image7.left - 120);
    EXPECT_TRUE(f.game.timers.enabled(TimerId::Timer12));
  }
}

// A landed blow drops the selection, unsinks the typed cells, puts the bar back to 1 and redraws
// the hero's life bar as life / 60 of 855, halves to even.
TEST(Blow, LandingResetsTheTypingAndArmsTheNextBlow) {
  Fight f;
  f.elfFight();
  f.freezeEnemies();
  const int n = AttackAction(1, false);
  f.key(f.head(n));
  f.key(f.extra(n, 0));
  f.s().Shape2[1].width = 1094;
  EnemyAttackTick(f.game);
  EXPECT_EQ(f.st().currentAction, 0);
  EXPECT_FALSE(HeadCell(f.s(), n).sunken);
  EXPECT_FALSE(ExtraRow(f.s(), n)[0].sunken);
  EXPECT_EQ(f.s().Shape2[1].width, 1);
  // For life 45 that is 45 / 60 * 855 = 641.25, drawn 641.
  EXPECT_EQ(f.s().Shape3[3].width, static_cast<int>(roundHalfEven(f.st().life / 60.0 * 855)));
}

// The vampire in slot 0 gains exactly the life it takes, 100 + 15 = 115, but never past its
// maximum of 180; its bar is 115 / 180 * 855 = 546.25, drawn 546.
TEST(Blow, VampireDrainsLifeUpToItsMaximum) {
  Fight f;
  f.threeEnemies();
  f.freezeEnemies();
  f.st().enemyDamage[0] = 54;  // light: 13.5 + 2 + 0 = 15.5, Int 15 at armour 0
  f.st().enemyAttackKind[0] = 1;
  f.st().enemyMaxHealth[0] = 180;
  f.st().enemyHealth[0] = 100;
  f.st().life = 60;
  f.s().Shape2[0].width = 1094;
  f.game.rnd.script(0.0);
  EnemyAttackTick(f.game);
  EXPECT_EQ(f.st().life, 45);
  EXPECT_EQ(f.st().enemyHealth[0], 115);
  EXPECT_EQ(f.s().Shape3[0].width, static_cast<int>(roundHalfEven(115 / 180.0 * 855)));

  // 200 ms lets the previous blow's hit flash run out before the next blow lands.
  f.game.advanceBy(200);
  f.st().enemyHealth[0] = 180;  // at full health it gains nothing
  f.st().enemyAttackKind[0] = 1;
  f.s().Shape2[0].width = 1094;
  f.game.rnd.script(0.0);
  EnemyAttackTick(f.game);
  EXPECT_EQ(f.st().enemyHealth[0], 180);
  // The necromancer in the middle shares nothing of it.
  f.st().enemyHealth[1] = 50;
  f.st().enemyAttackKind[1] = 1;
  f.s().Shape2[1].width = 1094;
  f.game.rnd.script(0.0);
  EnemyAttackTick(f.game);
  EXPECT_EQ(f.st().enemyHealth[1], 50);
}

// A medium blow of 11 burns Int(5.5) = 5 mana, 15 to 10, and life falls to 489; the mana bar,
// Shape3[4], is redrawn by its height.
TEST(Blow, DragonsBurnHalfTheDamageInManaDownToZero) {
  Fight f;
  f.st().chapter = 4;
  f.st().encounterCell = 421;
  SetUpFixedDirtFight(f.game);
  f.open();
  f.freezeEnemies();
  f.st().armourBonus = 0;
  f.st().life = 500;
  f.st().enemyAttackKind[1] = 2;
  f.st().enemyDamage[1] = 21;  // medium: 7 + 4 + 0 = 11 -> burns Int(5.5) = 5
  f.st().mana = 15;
  f.s().Shape2[1].width = 1094;
  f.game.rnd.script(0.0);
  EnemyAttackTick(f.game);
  EXPECT_EQ(f.st().life, 489);
  EXPECT_EQ(f.st().mana, 10);
  EXPECT_EQ(f.s().Shape3[4].height, 490);

  // A blow of 15 burns 7; with 3 mana left nothing is below zero.
  f.game.advanceBy(200);
  f.st().enemyDamage[0] = 27;  // medium: 9 + 4 + 2 = 15
  f.st().enemyAttackKind[0] = 2;
  f.st().mana = 3;
  f.s().Shape2[0].width = 1094;
  f.game.rnd.script(0.5);
  EnemyAttackTick(f.game);
  // The second blow of 15 brings life from 489 to 474.
  EXPECT_EQ(f.st().life, 474);
  EXPECT_EQ(f.st().mana, 0);
}

// Life of exactly 7 against a blow of 7 is a defeat: the hero's defeat image shows, the life bar
// is left as it was, Timer14 starts and the enemy bars stop.
TEST(Blow, ExactlyZeroLifeDefeatsTheHeroAndStopsTheTick) {
  Fight f;
  f.threeEnemies();
  f.freezeEnemies();
  f.st().armourBonus = 0;
  f.st().enemyDamage[0] = 20;  // light: 5 + 2 + 0 = 7
  f.st().enemyAttackKind[0] = 1;
  f.st().life = 7;
  f.s().Shape2[0].width = 1094;
  // Slot 2 is primed to land in the same tick, so its untouched bar shows that the tick stops
  // after slot 0.
  f.s().Shape2[2].width = 1094;
  const int lifeBar = f.s().Shape3[3].width;
  f.game.rnd.script(0.0);
  EnemyAttackTick(f.game);
  EXPECT_EQ(f.st().life, 0);
  EXPECT_TRUE(f.s().Image8[3].visible);
  EXPECT_EQ(f.s().Shape3[3].width, lifeBar);  // not redrawn
  EXPECT_GT(f.s().Shape2[2].width, 1000);     // slot 2 was not processed
  EXPECT_TRUE(f.game.timers.enabled(TimerId::Timer14));
  EXPECT_FALSE(f.game.timers.enabled(TimerId::Timer5));
}

// With concentration the first light blow leaves the typed attack in place and spends the guard; a
// second light blow resets the typing, and that reset sets the guard again.
TEST(Blow, ConcentrationSparesTheTypingOnceForALightBlow) {
  Fight f;
  f.st().abilities[0] = true;
  f.st().life = 500;
  f.elfFight();
  f.freezeEnemies();
  EXPECT_TRUE(f.st().concentrationGuard);
  const int n = AttackAction(1, true);
  f.key(f.head(n));
  f.key(f.extra(n, 0));

  auto landLight = [&] {
    f.st().enemyAttackKind[1] = 1;
    f.s().Shape2[1].width = 1094;
    f.st().life = 500;
    EnemyAttackTick(f.game);
    // The 200 ms wait lets the hit flash end so that keys and the next blow count.
    f.game.advanceBy(200);
  };
  landLight();
  EXPECT_EQ(f.st().currentAction, n);
  EXPECT_TRUE(ExtraRow(f.s(), n)[0].sunken);
  EXPECT_FALSE(f.st().concentrationGuard);
  landLight();  // a second light blow before any reset interrupts
  EXPECT_EQ(f.st().currentAction, 0);
  EXPECT_TRUE(f.st().concentrationGuard);  // the reset gives the guard back

  // A medium blow is never absorbed.
  f.key(f.head(n));
  f.st().enemyAttackKind[1] = 2;
  f.s().Shape2[1].width = 1094;
  EnemyAttackTick(f.game);
  EXPECT_EQ(f.st().currentAction, 0);
  EXPECT_TRUE(f.st().concentrationGuard);
}

// The flash sits at 2040, 2640 until 200 ms have passed, then moves to left −1000 with its top
// kept and Timer12 stops.
TEST(HitFlash, MovesAwayAfter200Milliseconds) {
  Fight f;
  f.elfFight();
  ShowHitFlash(f.game, f.s().Image7);
  EXPECT_EQ(f.s().Image9.left, 2040);
  EXPECT_EQ(f.s().Image9.top, 2640);
  f.game.advanceBy(199);
  EXPECT_EQ(f.s().Image9.left, 2040);
  f.game.advanceBy(1);
  EXPECT_EQ(f.s().Image9.left, -1000);
  EXPECT_EQ(f.s().Image9.top, 2640);
  EXPECT_FALSE(f.game.timers.enabled(TimerId::Timer12));
}

}  // namespace tq
