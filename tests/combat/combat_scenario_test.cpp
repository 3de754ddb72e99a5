// Whole fights played through the headless runner: the set-up is made in code, everything after
// it is runner lines (wait, type, key, set, click, dump) against the letters on the screen.
//
// Fight 1, the dark elf of cell 46 in chapter 1: opening, a typed block, a half-typed attack that
// a landed blow wipes out, a kill, the victory panel 1.7 s later, the key back to the map.
// Fight 2, the same elf with the hero at 1 life: defeat, death panel, retry at full health.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>

#include "headless/runner.h"
#include "tests/combat/combat_fixture.h"
#include "tests/support/runner_driver.h"

namespace tq {

namespace {

struct Scenario : Fight, RunnerDriver {
  Scenario() : RunnerDriver(game, media) {}
  /// The letters of row `row` (a label array such as "Label23") that are shown, in order.
  std::string shownLetters(const std::string& row, int capacity) {
    std::string letters;
    for (int k = 0; k < capacity; ++k) {
      auto cell = dump(row + "(" + std::to_string(k) + ")");
      if (cell["visible"]) letters += cell["caption"].get<std::string>();
    }
    return letters;
  }
};

}  // namespace

TEST(CombatScenario, WonFightThenLostFightRetried) {
  Scenario sc;
  sc.setUp(46, 1);
  sc.run("wait 1200");
  EXPECT_FALSE(sc.visible("Label20(1)"));
  sc.run("wait 50");
  auto frame = sc.dump("Frame7");
  EXPECT_EQ(frame["width"], 5010);
  EXPECT_EQ(frame["left"], 3350);
  EXPECT_TRUE(sc.visible("Label20(1)"));
  EXPECT_TRUE(sc.visible("Label20(5)"));
  EXPECT_TRUE(sc.dump()["timers"]["Timer5"]);

  // Block the elf's first blow.
  sc.run("type " + sc.caption("Label20(1)") + sc.shownLetters("Label23", 3));
  auto state = sc.dump();
  EXPECT_EQ(state["enemyBarStep"][1], 0);
  EXPECT_EQ(state["currentAction"], 0);
  EXPECT_TRUE(sc.dump("Label20(1)")["sunken"]);
  EXPECT_TRUE(state["timers"]["Timer7"]);
  const int frozen = sc.dump("Shape2(1)")["width"];
  sc.run("wait 900");
  EXPECT_EQ(sc.dump("Shape2(1)")["width"], frozen);
  sc.run("wait 100");
  EXPECT_FALSE(sc.dump("Label20(1)")["sunken"]);  // the next blow, with new letters

  // Half an attack, then the next blow lands and wipes it out.
  const std::string attack = sc.caption("Label20(5)") + sc.shownLetters("Label25", 7);
  sc.run("type " + attack.substr(0, 3));
  EXPECT_EQ(sc.dump()["currentAction"], 6);
  EXPECT_TRUE(sc.dump("Label25(1)")["sunken"]);
  const int life = sc.dump()["life"];
  int waited = 0;
  while (sc.dump()["life"] == life && waited < 10000) {
    sc.run("wait 100");
    waited += 100;
  }
  ASSERT_LT(sc.dump()["life"].get<int>(), life);
  EXPECT_EQ(sc.dump()["currentAction"], 0);
  EXPECT_FALSE(sc.dump("Label25(0)")["sunken"]);
  EXPECT_EQ(sc.dump("Image9")["left"], 2040);  // the hit flash over the hero
  sc.run("wait 200");
  EXPECT_EQ(sc.dump("Image9")["left"], -1000);

  // The kill: a wrong key first steps back off the head, then a full attack.
  sc.run("set enemyHealth(1) 1");
  sc.run("type " + sc.caption("Label20(6)"));
  EXPECT_EQ(sc.dump()["currentAction"], 7);
  sc.run("key 32");
  EXPECT_EQ(sc.dump()["currentAction"], 0);
  sc.run("type " + sc.caption("Label20(6)") + sc.shownLetters("Label26", 7));
  EXPECT_FALSE(sc.visible("Image6(1)"));
  EXPECT_TRUE(sc.visible("Image8(1)"));
  EXPECT_EQ(sc.dump("Shape3(1)")["width"], 1);
  sc.run("wait 1600");
  EXPECT_FALSE(sc.visible("Frame8"));
  sc.run("wait 100");
  EXPECT_TRUE(sc.visible("Frame8"));
  EXPECT_EQ(sc.caption("Label19(0)"), "Zdobyłeś 100 doświadczenia!");
  EXPECT_EQ(sc.dump()["experience"], 100);

  // Fight 2: the same elf, one life left.
  sc.run("set inCombat False");
  sc.s().Frame8.hide();
  sc.s().Frame7.hide();
  sc.setUp(46, 1);
  sc.run("wait 1250");
  sc.run("set life 1");
  waited = 0;
  while (!sc.visible("Image8(3)") && waited < 10000) {
    sc.run("wait 100");
    waited += 100;
  }
  ASSERT_TRUE(sc.visible("Image8(3)"));
  auto lost = sc.dump();
  EXPECT_LE(lost["life"].get<int>(), 0);
  EXPECT_FALSE(lost["timers"]["Timer5"]);
  // Nothing the hero types counts any more.
  sc.run("wait 300");
  sc.run("type " + sc.caption("Label20(5)"));
  EXPECT_EQ(sc.dump()["currentAction"], 0);
  sc.run("wait 700");
  EXPECT_TRUE(sc.visible("Frame15"));
  EXPECT_EQ(sc.caption("Label19(1)"), "Twój bohater nie żyje!");

  sc.run("click Command13");
  EXPECT_FALSE(sc.visible("Frame15"));
  EXPECT_FALSE(sc.visible("Image8(3)"));
  sc.run("wait 1250");
  auto retried = sc.dump();
  EXPECT_EQ(retried["life"], 60);
  EXPECT_EQ(retried["enemyHealth"][1], 50);
  EXPECT_TRUE(retried["inCombat"]);
  EXPECT_TRUE(retried["timers"]["Timer5"]);
  EXPECT_TRUE(sc.visible("Image6(1)"));
  EXPECT_TRUE(sc.visible("Label20(1)"));
  EXPECT_EQ(sc.dump("Frame7")["width"], 5010);
}

}  // namespace tq
