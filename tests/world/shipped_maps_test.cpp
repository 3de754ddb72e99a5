// The four chapter maps that ship with the game keep the story's rules: a closed border, every
// named cell in place, everything reachable from the start, and enough monsters for the pace.
#include <gtest/gtest.h>

#include <cmath>

#include "combat/enemies/fight_setup.h"
#include "tests/support/test_game.h"
#include "tests/world/map_check.h"
#include "world/map_file.h"

namespace tq {
namespace {

using mapcheck::Codes;

Codes ShippedMap(int chapter) {
  TestGame t;  // an empty working directory: the shipped data folder answers
  auto codes = ReadMapFile(t.game.files.find("rozdzial" + std::to_string(chapter) + ".rpg", "maps"));
  EXPECT_TRUE(codes) << "chapter " << chapter << " map missing or unreadable";
  return codes.value_or(Codes{});
}

int Count(const Codes& m, int code) { return static_cast<int>(std::count(m.begin(), m.end(), code)); }

// --- Experience, from the fight tables: what a random monster is worth on average. ----------

constexpr int kTypeExperience[15] = {20, 30, 40, 100, 10, 20, 40, 35, 40, 80, 110, 150, 250, 400, 1000};

/// Expected experience of one random fight: group size from the level's limits (r = round(Rnd*100)),
/// types uniform on the level's range, and the victory's 1, 1.5 or 2 times the group's sum.
double ExpectedRandomFight(int code, int level) {
  const int b = RandomFightTypeBound(code == tile::kDirtMonster, level);
  double mean = 0;
  for (int t = 1; t <= b + 1; ++t) mean += kTypeExperience[code == tile::kDirtMonster ? t + 3 : t - 1];
  mean /= b + 1;
  auto atMost = [](int limit) { return limit < 0 ? 0.0 : std::min(1.0, (limit + 0.5) / 100.0); };
  double p1 = 1, p2 = 0, p3 = 0;
  if (level >= 5 && level < 15) {
    p1 = atMost(75 - 5 * (level - 4));
    p2 = 1 - p1;
  } else if (level >= 15) {
    p1 = atMost(0);
    p2 = std::max(0.0, atMost(75 - 5 * (level - 14)) - p1);
    p3 = 1 - p1 - p2;
  }
  return p1 * mean + p2 * 2 * mean * 1.5 + p3 * 3 * mean * 2;
}

int LevelAt(double experience) {
  int level = 1;
  while (experience >= 50.0 * level * (level + 1)) ++level;
  return level;
}

/// A hero who fights every random monster of the chapter, at the level he has reached so far.
double FightEveryRandomMonster(const Codes& m, double experience) {
  for (int code : {tile::kGrassMonster, tile::kDirtMonster})
    for (int i = 0; i < Count(m, code); ++i) experience += ExpectedRandomFight(code, LevelAt(experience));
  return experience;
}

// --- The shipped maps. -------------------------------------------------------------------

TEST(ShippedMaps, KeepEveryRuleOfPlacementAndReach) {
  for (const auto& plan : mapcheck::StoryPlans()) {
    const Codes m = ShippedMap(plan.chapter);
    for (const std::string& p : mapcheck::Problems(m, plan)) ADD_FAILURE() << "chapter " << plan.chapter << ": " << p;
    EXPECT_GE(Count(m, tile::kMerchant), 2) << "chapter " << plan.chapter << " needs merchants to shop between fights";
  }
}

TEST(ShippedMaps, TheFirstSpeakerStandsInTheWayOutOfTheStartMeadow) {
  // Until he has spoken (and gone), the hero can meet only the second speaker.
  auto plan = mapcheck::StoryPlans()[0];
  plan.neverEntered.insert(100);
  const auto reach = mapcheck::Explore(ShippedMap(1), plan);
  EXPECT_EQ(reach.dealt, (std::set<int>{39}));
  for (int cell : reach.entered) EXPECT_LE(cell / kMapColumns, 2) << "cell " << cell << " lies beyond the meadow";
}

TEST(ShippedMaps, ChapterOneHoldsLevelFiveWithAThirdToSpare) {
  // Counted the hard way: every random fight at its level 1..3 worth (code 15 gives types 0..1,
  // code 16 types 4..6, one enemy each), plus the fixed fights on 135 and 46 and Arivend's reward.
  const Codes m = ShippedMap(1);
  const double grass = ExpectedRandomFight(tile::kGrassMonster, 1), dirt = ExpectedRandomFight(tile::kDirtMonster, 1);
  ASSERT_DOUBLE_EQ(grass, 25.0);
  ASSERT_DOUBLE_EQ(dirt, 70.0 / 3);
  const double total = Count(m, tile::kGrassMonster) * grass + Count(m, tile::kDirtMonster) * dirt + 10 + 100 + 100;
  EXPECT_GE(total, 1.3 * 1000) << "the border guard waits for level 5 (1000 experience)";
}

TEST(ShippedMaps, LaterChaptersKeepPaceWithTheirFixedFights) {
  // The expected hero who clears each chapter, with the story's own rewards, must meet each
  // chapter's hardest fight at a level that can take it.
  double xp = FightEveryRandomMonster(ShippedMap(1), 0);
  xp += 10 + 100 + 100 + 200 + 300;  // fights on 135 and 46, Arivend, the guard, the pair on 65
  xp = FightEveryRandomMonster(ShippedMap(2), xp);
  xp += 250 + 300;  // the beast on 64, Tomicend's book
  EXPECT_GE(LevelAt(xp), 7) << "before the fast undead on 626";
  xp += 200;
  xp = FightEveryRandomMonster(ShippedMap(3), xp);
  xp += 300 + 500;  // Pespnus, the siege on 274 (three enemies: twice their sum)
  EXPECT_GE(LevelAt(xp), 10) << "before the necromancers on 64 and 130";
  xp += 740 + 620 + 1000;  // the two necromancers, Musyjin
  xp = FightEveryRandomMonster(ShippedMap(4), xp);
  EXPECT_GE(LevelAt(xp), 13) << "before the dragons on 421";
  EXPECT_LT(LevelAt(xp), 25) << "the fight tables above stop at level 24";
}

// --- The checker itself: each rule catches a map that breaks it. -----------------------------

struct BrokenMap : ::testing::Test {
  const mapcheck::ChapterPlan plan = mapcheck::StoryPlans()[0];
  Codes m = ShippedMap(1);
  bool complains(const std::string& words) {
    for (const std::string& p : mapcheck::Problems(m, plan))
      if (p.find(words) != std::string::npos) return true;
    return false;
  }
};

TEST_F(BrokenMap, AGapInTheBorderIsFound) {
  // Open the left border beside a cell the hero can reach.
  for (int row = 1; row < kMapRows - 1; ++row) {
    int cell = row * kMapColumns;
    if (!IsBlockingTile(m[cell + 1]) && !mapcheck::IsSpecial(m[cell + 1])) {
      m[cell] = tile::kGrass;
      break;
    }
  }
  EXPECT_TRUE(complains("a step could leave the grid"));
}

TEST_F(BrokenMap, AWalledOffCharacterIsFound) {
  for (int q : mapcheck::Neighbours(592))
    if (!IsBlockingTile(m[q])) m[q] = tile::kTree;
  EXPECT_TRUE(complains("cell 592 (row 17, column 31) cannot be reached"));
}

TEST_F(BrokenMap, AMovedStoryCellIsFound) {
  std::swap(m[46], m[47]);
  EXPECT_TRUE(complains("cell 46 (row 1, column 13) should hold code 18"));
  EXPECT_TRUE(complains("cell 47 (row 1, column 14) holds a story code"));
}

TEST_F(BrokenMap, AWayToTheLastFightPastTheGuardIsFound) {
  // A path round the guard on 64 to the cell below the monster on 65.
  for (int cell : {96, 97, 98}) m[cell] = tile::kGrass;
  EXPECT_TRUE(complains("can be met early"));
}

TEST_F(BrokenMap, TwoKindsOfMonsterAtOneCellAreFound) {
  // A dirt monster beside a grass monster, on the far side from it of a reachable cell.
  for (int i = 0; i < kMapCells; ++i) {
    if (m[i] != tile::kGrassMonster) continue;
    for (int q : mapcheck::Neighbours(i)) {
      int beyond = StepTarget(q, q - i);
      if (beyond >= 0 && !mapcheck::OnBorder(beyond) && m[q] == tile::kGrass && m[beyond] == tile::kGrass) {
        m[beyond] = tile::kDirtMonster;
        EXPECT_TRUE(complains("two kinds of monster"));
        return;
      }
    }
  }
  FAIL() << "no place to plant the second monster";
}

TEST_F(BrokenMap, AnArivendWhoStandsBeforeTheHutIsFound) {
  // With the hut's only door walled, the elf can't be beaten, so Arivend never leaves either.
  m[112] = 3;
  EXPECT_TRUE(complains("cell 46 (row 1, column 13) cannot be reached"));
  EXPECT_TRUE(complains("cell 611 (row 18, column 17) cannot be reached"));
}

}  // namespace
}  // namespace tq
