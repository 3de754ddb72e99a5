// The notice box: it gives way by itself, or to the next key or click, which still does its job;
// it never lies over a fight's letters.
#include "core/notice.h"

#include <gtest/gtest.h>

#include "core/key_dispatch.h"
#include "tests/support/runner_driver.h"
#include "tests/support/test_game.h"
#include "tests/world/map_fixture.h"

namespace tq {

namespace {

/// A hero just created on the shipped chapter 1 map, on cell 34, driven through the runner.
struct OnTheMap : TestGame, RunnerDriver {
  OnTheMap() : RunnerDriver(game, media) {
    run("wait 1000\nclick Command1\nclick Command19\ntext Text1 Jan\nclick Command4");
  }
  bool noticeUp() { return visible("Notice"); }
};

}  // namespace

TEST(Notice, GivesWayByItselfAfterSomeSecondsOfPlay) {
  OnTheMap m;
  ShowNotice(m.game, "Raz");
  m.run("wait 3000");
  ASSERT_TRUE(m.noticeUp());
  // A second notice gets its own full time.
  ShowNotice(m.game, "Dwa");
  m.run("wait 5000");
  EXPECT_TRUE(m.noticeUp());
  EXPECT_EQ(m.caption("Notice"), "Dwa");
  m.run("wait 1000");
  EXPECT_FALSE(m.noticeUp());
  EXPECT_TRUE(m.game.session.notice.empty());
  EXPECT_FALSE(m.game.timers.enabled(TimerId::NoticeTimer));
  // The player's pause holds it on screen: the time counts only while the game runs.
  ShowNotice(m.game, "Trzy");
  m.run("wait 1000\npause\nwait 60000");
  EXPECT_TRUE(m.noticeUp());
}

TEST(Notice, TheNextKeyOrClickSendsItAwayAndStillDoesItsJob) {
  OnTheMap m;
  ASSERT_EQ(m.game.state.playerCell, 34);
  ShowNotice(m.game, "Mapa");
  m.run("key Right");
  EXPECT_FALSE(m.noticeUp());
  EXPECT_EQ(m.game.state.playerCell, 35);

  // A click: the menu's "save" opens the save panel as ever.
  ShowNotice(m.game, "Zapis");
  m.run("move Label37\nclick Label38");
  EXPECT_FALSE(m.noticeUp());
  EXPECT_TRUE(m.visible("Frame10"));

  // A click on the box itself only sends it away.
  ShowNotice(m.game, "Klik");
  m.run("click Notice");
  EXPECT_FALSE(m.noticeUp());
  EXPECT_FALSE(m.game.timers.enabled(TimerId::NoticeTimer));
}

TEST(Notice, ADamagedSlotsNoticeGoesWithTheCancelledLoad) {
  TestGame t;
  RunnerDriver r(t.game, t.media);
  test::WriteFile(t.dir / "save0.tqs", "to nie jest zapis\r\n");
  r.run("wait 1000\nclick Command2\nselect List2 0\nclick Command9");
  ASSERT_TRUE(r.visible("Notice"));
  EXPECT_EQ(r.caption("Notice"), t.game.texts.get("save.damaged"));
  r.run("click Command10");
  EXPECT_TRUE(r.visible("Frame2"));  // the start menu is back, and nothing lies over it
  EXPECT_FALSE(r.visible("Notice"));
}

TEST(Notice, NeverLiesOverAFightsLetters) {
  OnTheMap m;
  m.run("set playerCell 64\ncell 65 15\nkey Space");
  ASSERT_TRUE(m.game.state.inCombat);
  const Element& n = *m.game.screen.find("Notice");
  // Through the opening animation and the fight itself, a notice shown at any moment.
  int lettersSeen = 0;
  for (int step = 0; step < 40; ++step) {
    ShowNotice(m.game, "Uwaga");
    for (const Element* e : m.game.screen.all()) {
      const bool letter = e->mono && e->kind == ElementKind::Label;
      if (!letter || !e->shown()) continue;
      const bool apart = e->absLeft() >= n.absLeft() + n.width || n.absLeft() >= e->absLeft() + e->width ||
                         e->absTop() >= n.absTop() + n.height || n.absTop() >= e->absTop() + e->height;
      ASSERT_TRUE(apart) << e->name << " under the notice at step " << step;
      ++lettersSeen;
    }
    m.run("wait 100");
  }
  EXPECT_TRUE(m.game.screen.Frame7.shown());
  EXPECT_GT(lettersSeen, 100);
}

}  // namespace tq
