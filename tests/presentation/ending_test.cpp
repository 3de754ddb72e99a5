// The ending: the congratulation and the credits scrolling over the outro, and closing them.
#include "presentation/ending.h"

#include <gtest/gtest.h>

#include "core/text_layout.h"
#include "tests/presentation/script_run.h"

namespace tq {

namespace {
struct EndingRun : ScriptRun {
  EndingRun() {
    game.state.inCombat = true;
    media.take();
    StartEnding(game);
  }
  int congratulationTop() const { return game.screen.Label57.top; }
  int creditsTop() const { return game.screen.Label58.top; }
};
}  // namespace

TEST(Ending, StartsBelowThePanelOverTheOutro) {
  EndingRun r;
  const Screen& s = r.game.screen;
  EXPECT_TRUE(s.Frame22.shown());
  EXPECT_TRUE(s.Label57.shown());
  EXPECT_FALSE(s.Command18.visible);
  EXPECT_EQ(r.congratulationTop(), 3600);
  EXPECT_EQ(r.creditsTop(), 3600);
  EXPECT_EQ((std::array{s.Label57.left, s.Label57.width, s.Label58.left, s.Label58.width}),
            (std::array{120, 3135, 120, 3135}));
  // Both texts wait just under the panel's lower edge, out of sight until they scroll in.
  EXPECT_LE(s.Frame22.height, 3600);
  EXPECT_TRUE(r.game.timers.enabled(TimerId::Timer19));
  auto log = r.media.take();
  ASSERT_GE(log.size(), 2u);
  EXPECT_EQ(log[log.size() - 2], (std::pair<std::string, std::string>{"Outro.mp3", "prev"}));
  EXPECT_EQ(log.back(), (std::pair<std::string, std::string>{"Outro.mp3", "play"}));
  EXPECT_EQ(s.Label58.caption, r.game.texts.get("ending.credits"));
  EXPECT_EQ(s.Label58.caption.rfind("Lista płac (:P):", 0), 0u);
  EXPECT_FALSE(s.Label57.caption.empty());
}

TEST(Ending, CongratulationScrollsAloneThenTheCreditsFollow) {
  EndingRun r;
  // 374 ticks take the congratulation from 3600 to -2010; the credits wait.
  r.run("wait 37400\n");
  EXPECT_EQ(r.congratulationTop(), -2010);
  EXPECT_EQ(r.creditsTop(), 3600);
  r.run("wait 100\n");
  EXPECT_EQ(r.congratulationTop(), -2025);
  EXPECT_EQ(r.creditsTop(), 3585);
  // Together until the congratulation passes -4000 (at -4005, after 133 common steps) ...
  r.run("wait 13200\n");
  EXPECT_EQ(r.congratulationTop(), -4005);
  EXPECT_EQ(r.creditsTop(), 3600 - 133 * 15);
  // ... then the credits go on alone, for as long as the panel stays open.
  r.run("wait 100000\n");
  EXPECT_EQ(r.congratulationTop(), -4005);
  EXPECT_EQ(r.creditsTop(), 3600 - 133 * 15 - 1000 * 15);
}

TEST(Ending, NothingMovesWithTheCongratulationAtExactlyMinusFourThousand) {
  EndingRun r;
  r.game.screen.Label57.top = -4000;
  r.game.screen.Label58.top = 1000;
  r.run("wait 500\n");
  EXPECT_EQ(r.congratulationTop(), -4000);
  EXPECT_EQ(r.creditsTop(), 1000);
  r.game.screen.Label57.top = -2000;  // the last step of the congratulation alone is past
  r.run("wait 100\n");
  EXPECT_EQ(r.congratulationTop(), -2015);
  EXPECT_EQ(r.creditsTop(), 985);
}

TEST(Ending, CloseAppearsOnlyOnceTheCreditsClimbAboveTwoThousand) {
  EndingRun r;
  // The credits start moving at the 375th tick; 107 steps later their top is 1995.
  r.run("wait 48000\n");
  EXPECT_EQ(r.creditsTop(), 2010);
  EXPECT_FALSE(r.element("Command18")["visible"]);
  r.run("wait 100\n");
  EXPECT_EQ(r.creditsTop(), 1995);
  EXPECT_TRUE(r.element("Command18")["visible"]);
  EXPECT_EQ(r.element("Command18")["caption"], "Zamknij");
}

TEST(Ending, CreditsExactlyAtTwoThousandHaveNotPassedIt) {
  EndingRun r;
  r.game.screen.Label57.top = -3000;
  r.game.screen.Label58.top = 2015;
  r.run("wait 100\n");
  EXPECT_EQ(r.creditsTop(), 2000);
  EXPECT_FALSE(r.game.screen.Command18.visible);
  r.run("wait 100\n");
  EXPECT_TRUE(r.game.screen.Command18.visible);
}

TEST(Ending, CloseHidesThePanelEndsTheFightAndStopsTheOutro) {
  EndingRun r;
  r.run("wait 60000\nmedia\nclick Command18\n");
  EXPECT_FALSE(r.game.screen.Frame22.visible);
  EXPECT_FALSE(r.state()["inCombat"]);
  EXPECT_FALSE(r.media.playing(21));
  auto log = r.media.take();
  EXPECT_EQ(log, (std::vector<std::pair<std::string, std::string>>{{"Outro.mp3", "stop"}}));
  // A closed ending does not keep the scroll clock ticking.
  EXPECT_FALSE(r.game.timers.enabled(TimerId::Timer19));
}

TEST(Ending, CreditsLabelHoldsTheWholeList) {
  TestGame t;
  const Element& credits = t.game.screen.Label58;
  int lines = 1;
  for (char c : credits.caption) lines += c == '\n';
  // At least a line's height for every line of the list, and more for the wrapped ones.
  EXPECT_GT(credits.height, lines * credits.fontSize * 20);
}

// The congratulation is as tall as its text, and all of it has scrolled out above the panel by
// the time the credits climb on alone: no credit line ever crosses it.
TEST(Ending, CongratulationIsGoneBeforeTheCreditsPassIt) {
  EndingRun r;
  const Element& congratulation = r.game.screen.Label57;
  const Element& credits = r.game.screen.Label58;
  EXPECT_EQ(congratulation.height, WrappedTextHeight(congratulation.caption, congratulation.width, 8, true));
  EXPECT_EQ(credits.height, WrappedTextHeight(credits.caption, credits.width, 8, false));
  bool restedAbove = false;
  for (int tick = 0; tick < 2000; ++tick) {
    r.game.advanceBy(100);
    const int bottom = congratulation.top + congratulation.height;
    // While any of it is still in the panel, the credits in sight stay below it.
    if (bottom > 0 && credits.top < r.game.screen.Frame22.height) {
      EXPECT_GE(credits.top, bottom) << "tick " << tick;
    }
    // Resting: from here on the credits climb alone.
    if (congratulation.top < -4000) restedAbove = bottom <= 0;
  }
  EXPECT_TRUE(restedAbove);
  EXPECT_LT(credits.top + credits.height, 0);  // the whole list has passed by now
}

}  // namespace tq
