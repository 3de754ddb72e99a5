// Which monster next to the hero starts a fight, and that only one does.
#include <gtest/gtest.h>

#include "core/key_dispatch.h"
#include "tests/character/hero_fixture.h"
#include "world/map_events.h"

namespace tq::test {

namespace {

/// A new hero standing on `cell` of the fenced meadow.
struct Encounter : HeroGame {
  explicit Encounter(int cell = 100) {
    createHero();
    game.state.playerCell = static_cast<int16_t>(cell);
  }
  void put(int cell, int16_t code) { game.state.map.setTile(cell, code); }
  void key(int code = vk::kSpace) { KeyDown(game, code); }
  GameState& st() { return game.state; }
};

}  // namespace

TEST(Encounter, StraightNeighboursFightDiagonalOnesDoNot) {
  Encounter t;
  for (int d : {-34, -32, 32, 34}) t.put(100 + d, 15);
  t.key();
  EXPECT_FALSE(t.st().inCombat);
  // A key that moves nobody still starts the fight with a monster straight above.
  t.put(100 - 33, 16);
  t.key(vk::kEnter);
  EXPECT_TRUE(t.st().inCombat);
  EXPECT_EQ(t.st().encounterCell, 67);
  EXPECT_FALSE(t.st().encounterOnGrass);
  EXPECT_EQ(t.st().playerCell, 100);
  EXPECT_TRUE(t.game.screen.Frame7.visible);
}

TEST(Encounter, CodesInOrderThenLeftRightUpDown) {
  struct Case {
    std::vector<std::pair<int, int16_t>> monsters;
    int expectedCell;
    bool grass;
  };
  const Case cases[] = {
      {{{133, 15}, {99, 16}}, 133, true},                      // 15 below beats 16 on the left
      {{{67, 16}, {101, 16}}, 101, false},                     // right before up
      {{{133, 15}, {67, 15}, {101, 15}, {99, 15}}, 99, true},  // left first
      {{{67, 15}, {133, 15}}, 67, true},                       // up before down
  };
  for (const Case& c : cases) {
    Encounter t;
    for (auto [cell, code] : c.monsters) t.put(cell, code);
    t.key();
    EXPECT_TRUE(t.st().inCombat);
    EXPECT_EQ(t.st().encounterCell, c.expectedCell);
    EXPECT_EQ(t.st().encounterOnGrass, c.grass);
  }
}

TEST(Encounter, OnlyTheFirstMonsterFoundFights) {
  // The elf of cell 46 (code 18) and a random dirt monster on 44 both touch the hero on 45.
  Encounter t(45);
  t.put(44, 16);
  t.put(46, 18);
  t.key();
  ASSERT_TRUE(t.st().inCombat);
  EXPECT_EQ(t.st().encounterCell, 44);
  EXPECT_FALSE(t.st().encounterOnGrass);
  // Nothing of the elf's fixed fight went over it: the set-up is the dirt fight's alone.
  const int16_t reward = t.st().enemyReward[1];
  t.key();  // a fight key, not a second check
  EXPECT_EQ(t.st().encounterCell, 44);
  EXPECT_EQ(t.st().enemyReward[1], reward);
  EXPECT_EQ(t.st().map.code[46], 18);
}

TEST(Encounter, FixedMonstersWithoutAFightStayPut) {
  Encounter t(45);
  t.st().encounterCell = 7;
  t.put(44, 18);  // no fight listed for cell 44 in chapter 1
  t.put(12, 17);
  t.key();
  EXPECT_FALSE(t.st().inCombat);
  EXPECT_EQ(t.st().encounterCell, 7);
  EXPECT_EQ(t.st().map.code[44], 18);
  // The listed elf on the other side is fought.
  t.put(46, 18);
  t.key();
  EXPECT_TRUE(t.st().inCombat);
  EXPECT_EQ(t.st().encounterCell, 46);
  EXPECT_TRUE(t.st().encounterOnGrass);
  EXPECT_TRUE(t.game.screen.Image6[1].visible);
}

TEST(Encounter, NoFightOverAConversationOrBeforeAMap) {
  Encounter t;
  t.put(101, 15);
  t.st().inDialogue = true;
  EncounterCheck(t.game);
  EXPECT_FALSE(t.st().inCombat);
  t.st().inDialogue = false;
  t.game.session.mapLoaded = false;
  EncounterCheck(t.game);
  EXPECT_FALSE(t.st().inCombat);
  t.game.session.mapLoaded = true;
  EncounterCheck(t.game);
  EXPECT_TRUE(t.st().inCombat);
}

TEST(Encounter, ARowEndIsNoNeighbour) {
  Encounter t(99);  // row 3, column 0; cell 98 ends row 2
  t.put(98, 15);
  EncounterCheck(t.game);
  EXPECT_FALSE(t.st().inCombat);
}

}  // namespace tq::test
