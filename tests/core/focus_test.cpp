// Enter and Space press the button that holds the focus: the death panel's "Powtórz walkę", also
// through the runner's `key`; never a button the player cannot see or use, never with other keys.
#include "core/focus.h"

#include <gtest/gtest.h>

#include "combat/enemies/end_of_combat.h"
#include "core/key_dispatch.h"
#include "core/pause.h"
#include "tests/combat/combat_fixture.h"
#include "tests/support/runner_driver.h"

namespace tq {

namespace {

struct DeathPanel : Fight, RunnerDriver {
  DeathPanel() : RunnerDriver(game, media) {
    elfFight();
    HeroDefeated(game);
    game.advanceBy(1000);
  }
};

}  // namespace

TEST(Focus, EnterOrSpaceOnTheDeathPanelRepeatsTheFight) {
  for (const char* key : {"Enter", "Space", "13", "32"}) {
    DeathPanel t;
    ASSERT_TRUE(t.visible("Frame15"));
    ASSERT_EQ(t.s().focus, &t.s().Command13);
    t.run(std::string("key ") + key);
    EXPECT_FALSE(t.visible("Frame15")) << key;
    EXPECT_FALSE(t.visible("Image8(3)")) << key;
    EXPECT_EQ(t.s().focus, nullptr) << key;
    auto st = t.dump();
    EXPECT_TRUE(st["inCombat"]) << key;
    EXPECT_EQ(st["life"], 60) << key;
    // The key pressed the button and nothing else: it is no key of the new fight.
    EXPECT_EQ(st["currentAction"], 0) << key;
    t.run("wait 1250");
    EXPECT_TRUE(t.dump()["timers"]["Timer5"]) << key;
    // With the panel gone Enter is a fight key again, and the fight goes on.
    t.run(std::string("key ") + key);
    EXPECT_TRUE(t.visible("Label20(1)")) << key;
    EXPECT_FALSE(t.visible("Frame15")) << key;
  }
}

TEST(Focus, NoPressOfAButtonHiddenCoveredDisabledOrByOtherKeys) {
  struct Case {
    const char* what;
    void (*setUp)(DeathPanel&);
    const char* key;
  };
  const Case cases[] = {
      {"a letter", [](DeathPanel&) {}, "A"},
      {"Escape", [](DeathPanel&) {}, "Escape"},
      {"the quit question over the panel", [](DeathPanel& t) { t.run("click Command14"); }, "Enter"},
      {"a disabled button", [](DeathPanel& t) { t.s().Command13.enabled = false; }, "Space"},
      {"a disabled panel", [](DeathPanel& t) { t.s().Frame15.enabled = false; }, "Enter"},
      {"a hidden panel", [](DeathPanel& t) { t.s().Frame15.hide(); }, "Enter"},
      {"focus on no button", [](DeathPanel& t) { t.s().focus = &t.s().Label19[1]; }, "Enter"},
  };
  for (const Case& c : cases) {
    DeathPanel t;
    c.setUp(t);
    const bool panelShown = t.s().Frame15.visible;
    const bool pressKey = std::string(c.key) == "Enter" || std::string(c.key) == "Space";
    EXPECT_EQ(PressableFocus(t.s()) == nullptr, pressKey) << c.what;
    t.run(std::string("key ") + c.key);
    // Not retried: the hero still lies defeated, the panel as it was.
    EXPECT_TRUE(t.s().Image8[3].visible) << c.what;
    EXPECT_EQ(t.s().Frame15.visible, panelShown) << c.what;
  }
}

TEST(Focus, WhilePausedEnterOnlyResumes) {
  DeathPanel t;
  Pause(t.game);
  t.run("key Enter");
  EXPECT_FALSE(Paused(t.game));
  EXPECT_TRUE(t.visible("Frame15"));
  t.run("key Enter");
  EXPECT_FALSE(t.visible("Frame15"));
}

TEST(Focus, SpaceInTheNameEntryPressesNothing) {
  TestGame t;
  RunnerDriver r(t.game, t.media);
  r.run("wait 1000\nclick Command1\nwait 600\nclick Command19");
  ASSERT_EQ(t.game.screen.focus, &t.game.screen.Text1);
  EXPECT_EQ(PressableFocus(t.game.screen), nullptr);
  r.run("key Space\nkey Enter");
  EXPECT_TRUE(r.visible("Frame3"));
}

}  // namespace tq
