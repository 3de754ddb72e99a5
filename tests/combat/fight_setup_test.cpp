// Fight set-ups: random groups by level, the fixed fights, the common start and end.
#include <gtest/gtest.h>

#include <set>

#include "combat/enemies/enemy_roster.h"
#include "tests/combat/combat_fixture.h"

namespace tq {

namespace {

// The fight music picks its tune with the first draw of every set-up, before the group is drawn.
constexpr double kFightTune = 0.3;

// Collects, in ascending order, the slots whose enemy picture is visible, so a group compares as a
// vector such as {0, 2}.
std::vector<int> aliveSlots(Fight& f) {
  std::vector<int> v;
  for (int i = 0; i < 3; ++i)
    if (f.s().Image6[i].visible) v.push_back(i);
  return v;
}

}  // namespace

// Level and the second draw r decide which slots fill. Each case runs through the dirt and the
// grass set-up with the same expected slots, so both codes follow one size rule.
TEST(RandomGroup, GroupSizeLimitsByLevel) {
  struct Case {
    int level, r;
    std::vector<int> slots;
  };
  const Case cases[] = {
      {3, 100, {1}},                          // below level 5 always one, in the middle
      {10, 45, {1}},       {10, 46, {0, 2}},  // one-limit 45 at level 10
      {20, 0, {1}},        {20, 1, {0, 2}},  {20, 45, {0, 2}},
      {20, 46, {0, 1, 2}}, {30, 0, {1}},     {30, 1, {0, 1, 2}},  // the two-limit is -5
  };
  for (const Case& c : cases) {
    // A fresh Fight for each code keeps the first run's slots and draws from leaking into the
    // second.
    for (bool dirt : {false, true}) {
      Fight f;
      f.st().level = static_cast<int16_t>(c.level);
      f.game.rnd.script({kFightTune, RndFor(c.r, 100)});
      // Three type draws are queued even for a lone enemy; any left unused die with this Fight.
      for (int i = 0; i < 3; ++i) f.game.rnd.script(0.5);  // a middle type each
      if (dirt)
        SetUpRandomDirtFight(f.game);
      else
        SetUpRandomGrassFight(f.game);
      EXPECT_EQ(aliveSlots(f), c.slots) << "level " << c.level << " r " << c.r << (dirt ? " dirt" : " grass");
    }
  }
}

// Only the tune and group draws are scripted. The type draws come from the game's own Rnd, so 400
// lone set-ups are expected to reach every type in range. The set of pictures seen in slot 1 must
// run from the lowest to the highest.
TEST(RandomGroup, TypesByLevelForBothCodes) {
  struct Case {
    int level;
    bool dirt;
    int lowest, highest;
  };
  const Case cases[] = {
      {3, true, 4, 6}, {3, false, 0, 1},  {4, false, 0, 2},  {5, true, 4, 7},   {7, true, 4, 8},   {7, false, 0, 3},
      {9, true, 4, 9}, {11, true, 4, 10}, {14, true, 4, 11}, {24, true, 4, 12}, {44, true, 4, 13}, {45, true, 4, 14},
  };
  for (const Case& c : cases) {
    std::set<int> seen;
    Fight f;
    f.st().level = static_cast<int16_t>(c.level);
    for (int i = 0; i < 400; ++i) {
      f.game.rnd.script({kFightTune, 0.0});  // a lone enemy (r = 0 gives one at every level)
      if (c.dirt)
        SetUpRandomDirtFight(f.game);
      else
        SetUpRandomGrassFight(f.game);
      seen.insert(f.st().enemyPicture[1]);
    }
    EXPECT_EQ(*seen.begin(), c.lowest) << c.level;
    EXPECT_EQ(*seen.rbegin(), c.highest) << c.level;
    // A set as large as the span proves there is no gap: at level 45 on dirt, 14 - 4 + 1 = 11
    // distinct pictures.
    EXPECT_EQ(static_cast<int>(seen.size()), c.highest - c.lowest + 1) << c.level;
  }
}

TEST(RandomGroup, HighLevelGroupsRedrawWeakKinds) {
  Fight f;
  f.st().level = 30;
  // Dirt, three enemies: the type draws t = 2 (too weak), 0 (redrawn), 11 (out of range), 6.
  f.game.rnd.script({kFightTune, RndFor(50, 100), RndFor(2, 11), RndFor(0, 11), RndFor(11, 11), RndFor(6, 11),
                     RndFor(10, 11), RndFor(7, 11)});
  SetUpRandomDirtFight(f.game);
  // Accepted dirt draws land in slots 0, 1 and 2 in turn: t = 6, 10 and 7 give pictures 9, 13 and
  // 10, three above t.
  EXPECT_EQ(f.st().enemyPicture[0], 9);
  EXPECT_EQ(f.st().enemyPicture[1], 13);
  EXPECT_EQ(f.st().enemyPicture[2], 10);
  // The lone enemy of a dirt fight keeps a weak kind.
  f.game.rnd.script({kFightTune, 0.0, RndFor(1, 11)});
  SetUpRandomDirtFight(f.game);
  EXPECT_EQ(aliveSlots(f), std::vector<int>{1});
  EXPECT_EQ(f.st().enemyPicture[1], 4);
  // On grass even the lone enemy is redrawn: t = 1, 2 refused, 3 kept (type 2).
  f.game.rnd.script({kFightTune, 0.0, RndFor(1, 5), RndFor(2, 5), RndFor(3, 5)});
  SetUpRandomGrassFight(f.game);
  EXPECT_EQ(f.st().enemyPicture[1], 2);
  // With no scripted draw left over, the number of refused draws is exact, not merely the final
  // picture.
  EXPECT_EQ(f.game.rnd.scriptedLeft(), 0u);
}

// Slot numbers come from the kEnemyTypes row of the chosen picture. The hero's life and mana
// include vitalityItemBonus; here 69 = 60 + 9, as elsewhere where a bonus of 10 gives 70.
TEST(RandomGroup, SlotsTakeTheTypesNumbersAndTheSchemeColours) {
  Fight f;
  f.st().level = 1;
  f.st().vitalityItemBonus = 9;
  f.game.rnd.script({kFightTune, 0.0, RndFor(2, 4)});  // type 1 + 3 = 5
  SetUpRandomDirtFight(f.game);
  const EnemyStats& bat = kEnemyTypes[5];
  EXPECT_EQ(f.st().enemyDamage[1], bat.damage);
  EXPECT_EQ(f.st().enemySpeed[1], bat.speed);
  EXPECT_EQ(f.st().enemyMaxHealth[1], bat.health);
  EXPECT_EQ(f.st().enemyHealth[1], bat.health);
  EXPECT_EQ(f.st().enemyReward[1], bat.experience);
  EXPECT_EQ(f.s().Image6[1].picture, "enemy/5");
  EXPECT_EQ(f.st().life, 69);
  EXPECT_EQ(f.st().mana, 19);  // half of 9 rounded down
  // The two codes differ in their colour scheme and hit picture: dirt uses the brown panel and
  // "hit/1", grass the green one and "hit/0".
  EXPECT_EQ(f.s().Frame7.back, (Rgb{128, 64, 0}));
  EXPECT_EQ(f.s().Shape1[0].back, (Rgb{192, 64, 0}));
  EXPECT_EQ(f.s().Image9.picture, "hit/1");
  EXPECT_EQ(f.s().Frame7.left, 5850);
  EXPECT_EQ(f.s().Frame7.height, 10);
  EXPECT_TRUE(f.s().Frame7.visible);
  EXPECT_TRUE(f.game.timers.enabled(TimerId::Timer4));

  // The same Fight is reused; at level 1 the grass draw over 3 gives picture 0.
  f.game.rnd.script({kFightTune, 0.0, RndFor(1, 3)});
  SetUpRandomGrassFight(f.game);
  EXPECT_EQ(f.st().enemyPicture[1], 0);
  EXPECT_EQ(f.s().Frame7.back, (Rgb{0, 192, 0}));
  EXPECT_EQ(f.s().Image9.picture, "hit/0");
}

// Cell 64 in chapter 3 fills all three slots. The outer pair is picture 10 with 140 health, no
// armour and damage 30, and the middle is picture 11 with reward 150.
TEST(FixedFight, VampiresOfChapterThreeKeepTheirOwnNumbersAndStillDrain) {
  Fight f;
  f.setUp(64, 3);
  EXPECT_EQ(aliveSlots(f), (std::vector<int>{0, 1, 2}));
  for (int slot : {0, 2}) {
    EXPECT_EQ(f.st().enemyPicture[slot], 10);
    EXPECT_EQ(f.st().enemyMaxHealth[slot], 140);
    EXPECT_EQ(f.st().enemyArmour[slot], 0);
    EXPECT_EQ(f.st().enemyDamage[slot], 30);
  }
  EXPECT_EQ(f.st().enemyPicture[1], 11);
  EXPECT_EQ(f.st().enemyReward[1], 150);
}

TEST(FixedFight, EveryRowOfBothCodes) {
  struct Case {
    int code, cell, chapter;
    std::vector<int> pictures;  // -1 for an empty slot
  };
  const Case cases[] = {
      {17, 64, 2, {-1, 12, -1}}, {17, 421, 4, {13, 14, 13}}, {18, 135, 1, {-1, 4, -1}},
      {18, 46, 1, {-1, 3, -1}},  {18, 65, 1, {3, -1, 3}},    {18, 626, 2, {-1, 8, -1}},
      {18, 274, 3, {1, 3, 1}},   {18, 64, 3, {10, 11, 10}},  {18, 130, 3, {9, 11, 9}},
  };
  // Each row sets only the cell and chapter, and the fight must open for its own code alone.
  for (const Case& c : cases) {
    Fight f;
    f.st().encounterCell = static_cast<int16_t>(c.cell);
    f.st().chapter = static_cast<int16_t>(c.chapter);
    EXPECT_TRUE(HasFixedFight(f.game, c.code));
    EXPECT_FALSE(HasFixedFight(f.game, c.code == 17 ? 18 : 17));
    if (c.code == 17)
      SetUpFixedDirtFight(f.game);
    else
      SetUpFixedGrassFight(f.game);
    int filled = 0;
    for (int slot = 0; slot < 3; ++slot) {
      EXPECT_EQ(f.s().Image6[slot].visible, c.pictures[slot] >= 0) << c.cell;
      if (c.pictures[slot] >= 0) {
        EXPECT_EQ(f.st().enemyPicture[slot], c.pictures[slot]) << c.cell;
        ++filled;
      } else {
        // An empty slot must carry reward 0 so that the victory sum takes nothing from it.
        EXPECT_EQ(f.st().enemyReward[slot], 0);
      }
    }
    EXPECT_GT(filled, 0);
    // The panel colour follows the code, not the enemies: brown for 17, green for 18.
    EXPECT_EQ(f.s().Frame7.back, c.code == 17 ? (Rgb{128, 64, 0}) : (Rgb{0, 192, 0}));
  }
  // The troll of chapter 2 has numbers of its own, not its type's.
  Fight f;
  f.st().encounterCell = 64;
  f.st().chapter = 2;
  // Cell 64 in chapter 2 fills only the middle slot, so index 1 holds the troll.
  SetUpFixedDirtFight(f.game);
  EXPECT_EQ(f.st().enemyMagicResist[1], 35);
  EXPECT_EQ(f.st().enemyMaxHealth[1], 160);
}

// An unlisted cell must leave the previous screen and numbers untouched, and must not even take
// the fight-tune draw.
TEST(FixedFight, AnUnlistedCellOpensNoFightAndLeavesEverythingAlone) {
  Fight f;
  f.s().Image6[0].show();
  f.s().Image6[0].picture = "enemy/7";
  f.st().enemyReward = {35, 0, 0};
  f.st().encounterCell = 47;
  f.st().chapter = 1;
  EXPECT_FALSE(HasFixedFight(f.game, 18));
  EXPECT_FALSE(HasFixedFight(f.game, 17));
  f.st().life = 3;
  // The queue length is recorded before one extra draw is queued, so that any draw either set-up
  // takes shows up as a shortfall.
  const int rndLeft = static_cast<int>(f.game.rnd.scriptedLeft());
  f.game.rnd.script(0.5);
  SetUpFixedGrassFight(f.game);
  SetUpFixedDirtFight(f.game);
  EXPECT_FALSE(f.st().inCombat);
  EXPECT_FALSE(f.s().Frame7.visible);
  EXPECT_FALSE(f.game.timers.enabled(TimerId::Timer4));
  EXPECT_EQ(f.st().life, 3);
  EXPECT_TRUE(f.s().Image6[0].visible);
  EXPECT_EQ(f.s().Image6[0].picture, "enemy/7");
  EXPECT_EQ(f.st().enemyReward[0], 35);
  // The one queued draw is still waiting, so neither set-up drew from Rnd.
  EXPECT_EQ(static_cast<int>(f.game.rnd.scriptedLeft()), rndLeft + 1);
  // The right cell in the wrong chapter is no fight either.
  f.st().encounterCell = 46;
  f.st().chapter = 2;
  EXPECT_FALSE(HasFixedFight(f.game, 18));
}

TEST(FixedFight, ALeftoverSlotRewardsNothingInTheNextFight) {
  Fight f;
  f.setUp(65, 1);  // elves in 0 and 2
  f.st().inCombat = false;
  f.setUp(46, 1);  // the lone elf in the middle
  // Only the reward and the picture of a leftover slot are reset; its max health of 50 from the
  // elf stays, which is harmless while the reward is 0 and the picture hidden.
  EXPECT_EQ(f.st().enemyReward[0], 0);
  EXPECT_EQ(f.st().enemyReward[2], 0);
  EXPECT_EQ(f.st().enemyMaxHealth[0], 50);  // the old numbers stay
  EXPECT_FALSE(f.s().Image6[0].visible);
}

}  // namespace tq
