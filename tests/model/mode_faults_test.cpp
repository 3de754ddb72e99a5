// Where two screens meet: each case is a short runner script of a player who keeps walking and
// clicking while a panel is open, and what the game must look like after it.
#include <gtest/gtest.h>

#include <functional>

#include "combat/enemies/end_of_combat.h"
#include "combat/player/player_actions.h"
#include "tests/combat/combat_fixture.h"
#include "tests/presentation/script_run.h"

namespace tq {

namespace {

// A new hero on chapter 1, on cell 34 with grass all round him (35 right, 67 below).
constexpr const char* kNewHero = R"(wait 1000
click Command1
click Command19
text Text1 Ala
drag Label3(0) Label4(0)
drag Label3(1) Label4(1)
drag Label3(2) Label4(2)
click Command4
cell 35 11
cell 67 11
cell 1 13
)";
// Saves into slot 0 through the corner menu.
constexpr const char* kSaveSlot0 = "move Label37\nclick Label38\nselect List1 0\nclick Command8\n";
// Loads slot 0 through the corner menu.
constexpr const char* kLoadSlot0 = "move Label37\nclick Label39\nselect List2 0\nclick Command9\n";
// A fight against the grass monster below, won at once by a hero who cannot miss.
constexpr const char* kWinBelow = "cell 67 15\nkey Space\nwait 1500\nautofight 300 1\nkey Space\n";

// fault names the rule a case guards and labels its failures; script runs from a fresh game; check
// reads the game afterwards.
struct Case {
  const char* fault;
  std::string script;
  std::function<void(ScriptRun&)> check;
};

// True if any given media element plays. The cases pass the tune elements 7 to 11 and the ending's
// track 21.
bool Playing(ScriptRun& r, std::initializer_list<int> elements) {
  for (int e : elements)
    if (r.media.playing(e)) return true;
  return false;
}

}  // namespace

// Every script starts from kNewHero on cell 34, with 35 to his right and 67 below (34 + 33), so
// `cell 35 14` and `cell 67 15` put something beside him.
TEST(OneModeAtATime, WhatAPlayerDidSurvivesEveryMeetingOfScreens) {
  const std::vector<Case> cases = {
      {"the merchant sells his equipment once, however often the hero walks into him",
       std::string(kNewHero) + "set gold 30000\ncell 35 14\nkey Right\nclick Image11(2)\nkey Right\nkey Right\n",
       [](ScriptRun& r) {
         // After the purchase, two more steps right leave the shop open and the bought item
         // disabled.
         EXPECT_TRUE(r.element("Frame18")["visible"]);
         EXPECT_FALSE(r.element("Image11(2)")["enabled"]);
       }},
      {"no fight starts under the shop, and leaving turns exactly the merchant's cell to grass",
       std::string(kNewHero) + "cell 35 14\ncell 67 15\nkey Right\nkey Space\nclick Command16\n",
       [](ScriptRun& r) {
         // Space pressed under the shop starts nothing. Command16 then turns cell 35 to grass (11)
         // and leaves 67's 15 alone.
         auto st = r.state();
         EXPECT_FALSE(st["inCombat"]);
         EXPECT_EQ(st["map"][35], 11);
         EXPECT_EQ(st["map"][67], 15);
       }},
      {"a save is refused while a level-up waits, and the slot stays empty",
       std::string(kNewHero) + "set experience 99\n" + kWinBelow + kSaveSlot0,
       [](ScriptRun& r) {
         // Experience 99 plus the won fight raises a level, so the save is answered by a notice.
         // The load panel then shows slot 0's line blank while the character panel and level 2
         // remain.
         EXPECT_NE(r.element("Notice")["caption"].get<std::string>().find("poziomu"), std::string::npos);
         r.run("click Command11\nmove Label37\nclick Label39\nselect List2 0\n");
         EXPECT_TRUE(r.element("Frame3")["visible"]);
         EXPECT_EQ(r.state()["level"], 2);
         EXPECT_EQ(r.element("Label41(7)")["caption"], "");
       }},
      {"placed tokens wait: no fight starts under the level-up panel",
       std::string(kNewHero) + "set experience 99\n" + kWinBelow +
           "drag Label3(0) Label4(0)\ncell 67 15\nkey Space\nwait 1500\n",
       [](ScriptRun& r) {
         // The drag still lands, its token's top matching the target's, while Space beside the
         // monster starts no fight.
         EXPECT_FALSE(r.state()["inCombat"]);
         EXPECT_EQ(r.element("Label3(0)")["top"], r.element("Label4(0)")["top"]);
         EXPECT_EQ(r.state()["level"], 2);
       }},
      {"a fight cannot start under the load panel, and the load leaves no fight running",
       std::string(kNewHero) + kSaveSlot0 +
           "move Label37\nclick Label39\ncell 67 15\nkey Space\nselect List2 0\nclick Command9\n",
       [](ScriptRun& r) {
         // The save came before `cell 67 15`, so the load brings back grass on 67. No fight frame
         // or fight timer is left from the Space pressed under the panel.
         auto st = r.state();
         EXPECT_FALSE(st["inCombat"]);
         EXPECT_FALSE(r.element("Frame7")["visible"]);
         for (const char* t : {"Timer4", "Timer5", "Timer6", "Timer7", "Timer8", "Timer14"})
           EXPECT_FALSE(st["timers"][t]) << t;
         EXPECT_EQ(st["map"][67], 11);
       }},
      {"a fight's start leaves no corner menu entry clickable over it",
       std::string(kNewHero) + "cell 67 15\nmove Label37\nkey Space\n",
       [](ScriptRun& r) {
         // Hovering Label37 opens the corner menu before Space starts the fight, and none of its
         // entries may stay visible once the fight is on.
         EXPECT_TRUE(r.state()["inCombat"]);
         for (const char* entry : {"Label38", "Label39", "Label40", "Label46"})
           EXPECT_FALSE(r.element(entry)["visible"]) << entry << " clickable over the fight";
       }},
      {"a blessing of a lost fight is gone after a load from the death panel",
       std::string(kNewHero) + "set weaponBonus 5\n" + kSaveSlot0 +
           "cell 67 15\nkey Space\nwait 1500\nset weaponBonus 25\nset spellWeaponBonus 20\nset life 1\n"
           "set armourBonus -30000\nwait 30000\nclick Command12\nselect List2 0\nclick Command9\n" +
           kWinBelow,
       [](ScriptRun& r) {
         // An armour bonus of -30000 and 1 life make the 30 s wait end in the death panel. Loading
         // slot 0 from there must restore the weapon bonus of 5 and leave no blessing bonus after
         // the next win.
         auto st = r.state();
         EXPECT_EQ(st["spellWeaponBonus"], 0);
         EXPECT_EQ(st["weaponBonus"], 5);
       }},
      {"loading a game saved with the music off silences the tune that plays",
       std::string(kNewHero) + "click Label44\n" + kSaveSlot0 + "click Command11\nclick Label44\n" + kLoadSlot0,
       [](ScriptRun& r) {
         // Music was off when slot 0 was saved and on again before the load. The load must turn it
         // off and stop every tune.
         EXPECT_FALSE(r.state()["musicOn"]);
         EXPECT_FALSE(Playing(r, {7, 8, 9, 10, 11}));
       }},
      {"closing the ending brings back the start menu, and the old map takes no keys",
       std::string(kNewHero) +
           "set chapter 4\nset playerCell 388\ncell 421 17\nset strength 3000\nset weaponBonus 3000\n"
           "key Space\nwait 1500\nautofight 300 1\nkey Space\nwait 200000\nclick Command18\nkey Left\n",
       [](ScriptRun& r) {
         // Cell 421 is directly below 388 in chapter 4. The strong hero wins, the 200 s wait
         // passes the ending, and Command18 closes it. After that the start menu must return, Left
         // must not move the hero, and track 21 must stop.
         EXPECT_TRUE(r.element("Frame2")["visible"]);
         EXPECT_TRUE(r.element("Frame14")["visible"]);
         EXPECT_TRUE(r.element("Command1")["enabled"]);
         EXPECT_EQ(r.state()["playerCell"], 388);
         EXPECT_FALSE(Playing(r, {21}));
       }},
  };
  // SCOPED_TRACE prefixes each failure with its case's fault.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fault);
    ScriptRun r;
    r.run(c.script);
    c.check(r);
  }
}

// A strong hero of little intelligence draws a blessing below nothing: it adds nothing, takes
// nothing, and the won fight gives the spell back all the same.
TEST(OneModeAtATime, TheBlessingNeverWeakensAndAWonFightGivesItBack) {
  Fight f;
  f.elfFight();
  f.st().level = 40;
  f.st().intelligence = 1;
  f.st().spellItemBonus = 0;
  f.st().weaponBonus = 12;
  f.st().abilities[4] = true;
  f.st().spellUsable[3] = true;
  f.game.rnd.script(0.9);  // 1 - Int(40 x 0.9) = -35
  // With level 40 and the scripted 0.9 draw the blessing is negative, yet it must leave the weapon
  // bonus at 12 and spellWeaponBonus at 0 while still spending the spell.
  CastBlessing(f.game);
  EXPECT_EQ(f.st().weaponBonus, 12);
  EXPECT_EQ(f.st().spellWeaponBonus, 0);
  EXPECT_FALSE(f.st().spellUsable[3]);
  // A won fight with this reward and a 0.0 draw must keep the weapon bonus and make the blessing
  // usable again.
  f.st().enemyReward = {0, 10, 0};
  f.game.rnd.script(0.0);
  VictoryReward(f.game);
  EXPECT_EQ(f.st().weaponBonus, 12);
  EXPECT_TRUE(f.st().spellUsable[3]);
}

}  // namespace tq
