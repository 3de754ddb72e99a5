// The player's pause: timers stand still, the banner shows, the resuming key or click does nothing else.
#include "core/pause.h"

#include <gtest/gtest.h>

#include <sstream>

#include "core/key_dispatch.h"
#include "headless/runner.h"
#include "tests/support/test_game.h"

namespace tq {

TEST(Pause, PauseKeyFreezesTimersAndShowsBanner) {
  TestGame t;
  Game& g = t.game;
  g.advanceBy(100);
  const int64_t due = g.timers.due(TimerId::Timer11);
  KeyDown(g, vk::kPause);
  ASSERT_TRUE(Paused(g));
  EXPECT_TRUE(g.screen.find("PauseBanner")->visible);
  g.advanceBy(5000);
  // Still frozen: the animation tick that was 300 ms away has not run.
  EXPECT_EQ(g.timers.due(TimerId::Timer11), due);
  EXPECT_TRUE(g.timers.enabled(TimerId::Timer11));

  // Any key resumes and is swallowed; the timer is then 300 ms from its tick again.
  KeyDown(g, vk::kRight);
  EXPECT_FALSE(Paused(g));
  EXPECT_FALSE(g.screen.find("PauseBanner")->visible);
  EXPECT_EQ(g.timers.due(TimerId::Timer11) - g.timers.now(), due - 100);
}

TEST(Pause, RunnerPauseResumeAndClickResumes) {
  TestGame t;
  std::ostringstream out, err;
  Runner r(t.game, t.media, out);
  std::istringstream script("pause\nwait 1000\ndump PauseBanner\nclick Command1\nresume\nwait 10\n");
  ASSERT_EQ(r.run(script, err), 0) << err.str();
  EXPECT_NE(out.str().find("\"visible\":true"), std::string::npos);
  EXPECT_FALSE(Paused(t.game));
  // The click only resumed: the start menu is still there.
  EXPECT_TRUE(t.game.screen.Frame2.visible);
}

}  // namespace tq
