// The pop-up menu in the corner, its one-second timer, the entries, the sound switches and the
// quit question.
#include "presentation/menus.h"

#include <gtest/gtest.h>

#include "tests/presentation/script_run.h"

namespace tq {

namespace {
// A menu counts as open only when all four entries are visible and as closed only when all four
// are hidden, so a half-open menu fails both checks.
bool entriesShown(const Screen& s) {
  return s.Label38.visible && s.Label39.visible && s.Label40.visible && s.Label46.visible;
}
bool entriesHidden(const Screen& s) {
  return !s.Label38.visible && !s.Label39.visible && !s.Label40.visible && !s.Label46.visible;
}
}  // namespace

// At start the handle sits at a fixed place and the four entries form one column at left 10560,
// ordered top to bottom Label40, Label46, Label39, Label38.
TEST(PopUpMenu, StartsClosedInTheCornerWithItsHandle) {
  TestGame t;
  const Screen& s = t.game.screen;
  EXPECT_TRUE(entriesHidden(s));
  EXPECT_EQ(s.Label37.caption, " M   E   N   U");
  EXPECT_EQ((std::array{s.Label37.left, s.Label37.top, s.Label37.width, s.Label37.height}),
            (std::array{11400, 7320, 375, 1095}));
  EXPECT_EQ((std::array{s.Label40.top, s.Label46.top, s.Label39.top, s.Label38.top}),
            (std::array{5520, 6000, 6480, 6840}));
  for (const Element* e : {&s.Label38, &s.Label39, &s.Label40, &s.Label46}) EXPECT_EQ(e->left, 10560);
  EXPECT_EQ(s.Label38.caption, "Zapisz gre");
  EXPECT_EQ(s.Label39.caption, "wczytaj gre");
  EXPECT_EQ(s.Label40.caption, "Wyjdz z gry");
  EXPECT_EQ(s.Label46.caption, "ustaw poz.t.");
}

// Each blocked case starts from a closed menu, and inCombat is cleared before inDialogue is set,
// so the second move tests a conversation alone. The menu opens and Timer10 starts only when both
// flags are false.
TEST(PopUpMenu, OpensOnlyOutsideFightsAndConversations) {
  ScriptRun r;
  r.run("set inCombat True\nmove Label37\n");
  EXPECT_FALSE(r.element("Label38")["visible"]);
  EXPECT_FALSE(r.game.timers.enabled(TimerId::Timer10));
  r.run("set inCombat False\nset inDialogue True\nmove Label37\n");
  EXPECT_FALSE(r.element("Label40")["visible"]);
  EXPECT_FALSE(r.game.timers.enabled(TimerId::Timer10));
  r.run("set inDialogue False\nmove Label37\n");
  EXPECT_TRUE(entriesShown(r.game.screen));
  EXPECT_TRUE(r.game.timers.enabled(TimerId::Timer10));
}

// Timer10 closes the menu exactly 1000 ms after it opens. At 999 ms it is still open; one more
// millisecond hides it, and the timer then disables itself.
TEST(PopUpMenu, ClosesOneSecondAfterOpeningWhenNeverHeld) {
  ScriptRun r;
  r.run("move Label37\nwait 999\n");
  EXPECT_TRUE(entriesShown(r.game.screen));
  r.run("wait 1\n");
  EXPECT_TRUE(entriesHidden(r.game.screen));
  EXPECT_FALSE(r.game.timers.enabled(TimerId::Timer10));
}

// Each gap of 600 or 900 ms is under a second, so the menu survives until the next hold. After the
// last hold it is still open at 999 ms and closes at 1000, which shows that a hold restarts the
// countdown rather than adding time to it.
TEST(PopUpMenu, ClosesOneSecondAfterTheLastHold) {
  ScriptRun r;
  // Moves over save, load and quit each give the menu a full second more.
  r.run("move Label37\nwait 600\nmove Label38\nwait 900\nmove Label39\nwait 900\nmove Label40\nwait 999\n");
  EXPECT_TRUE(entriesShown(r.game.screen));
  r.run("wait 1\n");
  EXPECT_TRUE(entriesHidden(r.game.screen));
}

// The two 500 ms waits add up to one second from opening, and the menu closes. If moving over
// Label46 or over the handle restarted the clock, the menu would still be open.
TEST(PopUpMenu, DifficultyEntryAndHandleDoNotHoldItOpen) {
  ScriptRun r;
  r.run("move Label37\nwait 500\nmove Label46\nmove Label37\nwait 500\n");
  EXPECT_TRUE(entriesHidden(r.game.screen));
}

// Every entry hides all four entries and stops Timer10 before doing its own action: Label46 shows
// Frame16 and Label40 shows Frame9. Each pass reopens the menu through the handle first.
TEST(PopUpMenu, EntryClicksCloseTheMenuFirst) {
  ScriptRun r;
  r.run("move Label37\nclick Label46\n");
  EXPECT_TRUE(entriesHidden(r.game.screen));
  EXPECT_FALSE(r.game.timers.enabled(TimerId::Timer10));
  EXPECT_TRUE(r.game.screen.Frame16.visible);

  r.run("move Label37\nclick Label40\n");
  EXPECT_TRUE(entriesHidden(r.game.screen));
  EXPECT_TRUE(r.game.screen.Frame9.visible);
  // The pop-ups are independent: the difficulty panel stays open under the question.
  EXPECT_TRUE(r.game.screen.Frame16.visible);

  for (const char* entry : {"Label38", "Label39"}) {
    r.run(std::string("move Label37\nclick ") + entry + "\n");
    EXPECT_TRUE(entriesHidden(r.game.screen)) << entry;
    EXPECT_FALSE(r.game.timers.enabled(TimerId::Timer10)) << entry;
  }
}

// Clicks on entries that were never opened must trigger nothing, so neither Frame16 nor Frame9
// appears.
TEST(PopUpMenu, HiddenEntriesCannotBeClicked) {
  ScriptRun r;
  r.run("click Label46\nclick Label40\n");
  EXPECT_FALSE(r.game.screen.Frame16.visible);
  EXPECT_FALSE(r.game.screen.Frame9.visible);
}

// Ring 0 follows soundOn and ring 1 follows musicOn. An off switch gets a red border and a
// diagonal hatch, and each call of ShowSoundIndicators redraws both rings from the current flags,
// so turning sound back on restores ring 0.
TEST(SoundSwitches, IndicatorsFollowTheSwitches) {
  TestGame t;
  Screen& s = t.game.screen;
  for (const Element* ring : {&s.Shape4[0], &s.Shape4[1]}) {
    EXPECT_EQ(ring->borderColor, (Rgb{0, 192, 0}));
    EXPECT_EQ(ring->fill, FillStyle::Transparent);
  }
  t.game.state.soundOn = false;
  ShowSoundIndicators(t.game);
  EXPECT_EQ(s.Shape4[0].borderColor, (Rgb{255, 0, 0}));
  EXPECT_EQ(s.Shape4[0].fill, FillStyle::DiagonalHatch);
  EXPECT_EQ(s.Shape4[1].fill, FillStyle::Transparent);
  t.game.state.soundOn = true;
  t.game.state.musicOn = false;
  ShowSoundIndicators(t.game);
  EXPECT_EQ(s.Shape4[0].fill, FillStyle::Transparent);
  EXPECT_EQ(s.Shape4[1].borderColor, (Rgb{255, 0, 0}));
  EXPECT_EQ(s.Shape4[1].fill, FillStyle::DiagonalHatch);
}

// Each ring must strictly enclose its caption on all four sides. Both captions sit on the same
// row, at top 8160.
TEST(SoundSwitches, IndicatorsSurroundTheirCaptions) {
  TestGame t;
  const Screen& s = t.game.screen;
  EXPECT_EQ(s.Label43.caption, "Dźwięki");
  EXPECT_EQ(s.Label44.caption, "Muzyka");
  EXPECT_EQ((std::pair{s.Label43.left, s.Label43.top}), (std::pair{8040, 8160}));
  EXPECT_EQ((std::pair{s.Label44.left, s.Label44.top}), (std::pair{9000, 8160}));
  for (int i = 0; i < 2; ++i) {
    const Element& c = i == 0 ? s.Label43 : s.Label44;
    const Element& ring = s.Shape4[i];
    EXPECT_LT(ring.left, c.left);
    EXPECT_LT(ring.top, c.top);
    EXPECT_GT(ring.left + ring.width, c.left + c.width);
    EXPECT_GT(ring.top + ring.height, c.top + c.height);
  }
  // The two rings do not overlap.
  EXPECT_LE(s.Shape4[0].left + s.Shape4[0].width, s.Shape4[1].left);
}

// A click flips the flag and redraws the ring immediately, with no separate ShowSoundIndicators
// call. Clicking the rings by index turns both switches back on.
TEST(SoundSwitches, ClickFlipsTheSwitchAndItsIndicator) {
  ScriptRun r;
  r.run("click Label43\n");
  EXPECT_FALSE(r.game.state.soundOn);
  EXPECT_EQ(r.game.screen.Shape4[0].fill, FillStyle::DiagonalHatch);
  r.run("click Label44\n");
  EXPECT_FALSE(r.game.state.musicOn);
  EXPECT_EQ(r.game.screen.Shape4[1].borderColor, (Rgb{255, 0, 0}));
  // The ring around a caption switches too.
  r.run("click Shape4(0)\nclick Shape4(1)\n");
  EXPECT_TRUE(r.game.state.soundOn);
  EXPECT_TRUE(r.game.state.musicOn);
  EXPECT_EQ(r.game.screen.Shape4[0].fill, FillStyle::Transparent);
  EXPECT_EQ(r.game.screen.Shape4[1].fill, FillStyle::Transparent);
}

// Opening the question through the menu fills Label41(0). Command7 only hides Frame9. Command6
// sets quitRequested, yet run still returns 0 while the following "set level 7" line is never
// applied.
TEST(QuitQuestion, StayingHidesItAndLeavingEndsTheRunner) {
  ScriptRun r;
  r.run("move Label37\nclick Label40\n");
  EXPECT_FALSE(r.element("Label41(0)")["caption"].get<std::string>().empty());
  r.run("click Command7\n");
  EXPECT_FALSE(r.game.screen.Frame9.visible);
  EXPECT_FALSE(r.game.session.quitRequested);
  // "Wychodzę" ends the program at once: the runner stops reading, nothing after it runs.
  r.run("move Label37\nclick Label40\nclick Command6\nset level 7\n");
  EXPECT_TRUE(r.game.session.quitRequested);
  EXPECT_NE(r.game.state.level, 7);
}

// Calls the handlers directly, without the runner. OpenQuitQuestion shows Frame9, hides the save,
// load and quit entries and stops Timer10, but leaves Label46 visible.
TEST(QuitQuestion, DeathScreenRouteHidesThreeEntriesAndStopsTheMenuClock) {
  TestGame t;
  Screen& s = t.game.screen;
  Label37_MouseMove(t.game);
  OpenQuitQuestion(t.game);
  EXPECT_TRUE(s.Frame9.visible);
  EXPECT_FALSE(s.Label38.visible || s.Label39.visible || s.Label40.visible);
  EXPECT_TRUE(s.Label46.visible);  // the difficulty entry is not the quit route's to hide
  EXPECT_FALSE(t.game.timers.enabled(TimerId::Timer10));
}

// Command7 must have over four times the area of Command6 and over twice its font size, and
// Command6 must start at or beyond Command7's right edge.
TEST(QuitQuestion, TheWayOutIsSmallBesideTheBigStay) {
  TestGame t;
  const Screen& s = t.game.screen;
  EXPECT_EQ(s.Command7.caption, "ZOSTAJĘ");
  EXPECT_EQ(s.Command6.caption, "Wychodzę");
  EXPECT_GT(s.Command7.width * s.Command7.height, 4 * s.Command6.width * s.Command6.height);
  EXPECT_LT(s.Command6.fontSize * 2, s.Command7.fontSize);
  EXPECT_GE(s.Command6.left, s.Command7.left + s.Command7.width);
}

// The wheel over a switch, its ring or its bar steps its loudness by 10 % a notch, kept to 0..100;
// every element of that kind gets the level (as the square of the fraction), the other kind keeps
// its own, the bar shows it and the switch itself is untouched.
TEST(SoundSwitches, WheelSetsTheLoudnessBesideEachSwitch) {
  // Each case names the element scrolled over, the notches applied in order and the expected final
  // effects and music percentages.
  struct Case {
    const char* over;
    std::vector<int> notches;
    int effects, music;
  } cases[] = {
      {"Label44", {-3}, 100, 70},
      {"Shape4(0)", {-2, -1}, 70, 100},
      {"Volume(1)", {-20}, 100, 0},           // never below silent
      {"VolumeTrack(0)", {-5, 9}, 100, 100},  // nor above full
  };
  for (const Case& c : cases) {
    TestGame t;
    // Each wheel call must report the event as handled. The clamp applies per call: in the last
    // case -5 gives 50, then +9 would give 140 and is held at 100.
    for (int n : c.notches) EXPECT_TRUE(t.game.events.wheel(t.game, c.over, n)) << c.over;
    EXPECT_EQ(t.game.session.effectsVolume, c.effects) << c.over;
    EXPECT_EQ(t.game.session.musicVolume, c.music) << c.over;
    // A 70% level gives 0.7 × 0.7 = 0.49 as the media volume.
    const double effects = c.effects / 100.0 * (c.effects / 100.0), music = c.music / 100.0 * (c.music / 100.0);
    for (int e : {0, 2, 12, 22}) EXPECT_DOUBLE_EQ(t.media.volume(e), effects) << kMediaFiles[e];
    for (int e : {7, 9, 11, 20, 21}) EXPECT_DOUBLE_EQ(t.media.volume(e), music) << kMediaFiles[e];
    const Screen& s = t.game.screen;
    // The bar width uses integer arithmetic, track width × percent / 100, so at 0 the bar has no
    // width.
    EXPECT_EQ(s.find("Volume(0)")->width, s.find("VolumeTrack(0)")->width * c.effects / 100);
    EXPECT_EQ(s.find("Volume(1)")->width, s.find("VolumeTrack(1)")->width * c.music / 100);
    // The music caption's tooltip must contain the percentage, for example "70%".
    EXPECT_NE(s.Label44.toolTip.find(std::to_string(c.music) + "%"), std::string::npos);
    EXPECT_TRUE(t.game.state.soundOn && t.game.state.musicOn);
  }
}

}  // namespace tq
