// The input door: every kind of input, with its element on screen or hidden, enabled or not, the
// game paused or not, in range or out. A refused input leaves the element and the game untouched;
// a paused game only resumes; an accepted one sets the element's input and fires its event once,
// after the notices gave way once.
#include "core/input_door.h"

#include <gtest/gtest.h>

#include <functional>

#include "core/key_dispatch.h"
#include "core/panel_flash.h"
#include "core/pause.h"
#include "tests/support/test_game.h"

namespace tq {

namespace {

struct DoorCase {
  const char* what;
  const char* element;  ///< the element whose state the case arranges (its panels shown)
  bool shown, enabled, paused;
  std::function<InputOutcome(Game&)> call;
  InputOutcome expected;
  std::function<bool(const Game&)> inputSet;  ///< the element holds the new input (accepted cases)
};

}  // namespace

TEST(InputDoor, ChecksReachPauseAndRangeBeforeItSetsAnythingForEveryKindOfInput) {
  auto select = [](Game& g) { return door::SelectRow(g, "List3", 1); };
  auto rowSet = [](const Game& g) { return g.screen.List3.selected == 1; };
  auto text = [](Game& g) { return door::EnterText(g, "Text1", "Zbyszko"); };
  auto textSet = [](const Game& g) { return g.screen.Text1.text == "Zbyszko"; };
  auto scroll = [](Game& g) { return door::Scroll(g, "HScroll1", 7); };
  auto scrolled = [](const Game& g) { return g.screen.HScroll1.value == 7; };
  auto click = [](Game& g) { return door::Click(g, "Command17"); };
  auto untouched = [](const Game&) { return false; };
  auto nothingToSet = [](const Game&) { return true; };  // a button holds no input
  const DoorCase cases[] = {
      {"a row", "List3", true, true, false, select, InputOutcome::Done, rowSet},
      {"a row of a hidden list", "List3", false, true, false, select, InputOutcome::Hidden, untouched},
      {"a row of a disabled list", "List3", true, false, false, select, InputOutcome::Disabled, untouched},
      {"a row while paused", "List3", true, true, true, select, InputOutcome::Resumed, untouched},
      {"a row past the end", "List3", true, true, false, [](Game& g) { return door::SelectRow(g, "List3", 99); },
       InputOutcome::OutOfRange, untouched},
      {"a row out of range while paused", "List3", true, true, true,
       [](Game& g) { return door::SelectRow(g, "List3", -1); }, InputOutcome::OutOfRange, untouched},
      {"a row of no list", "Text1", true, true, false, [](Game& g) { return door::SelectRow(g, "Text1", 0); },
       InputOutcome::NoSuchElement, untouched},
      {"a text", "Text1", true, true, false, text, InputOutcome::Done, textSet},
      {"a text while hidden", "Text1", false, true, false, text, InputOutcome::Hidden, untouched},
      {"a text while paused", "Text1", true, true, true, text, InputOutcome::Resumed, untouched},
      {"a scroll value", "HScroll1", true, true, false, scroll, InputOutcome::Done, scrolled},
      {"a scroll value while disabled", "HScroll1", true, false, false, scroll, InputOutcome::Disabled, untouched},
      {"a scroll value past the bar", "HScroll1", true, true, false,
       [](Game& g) { return door::Scroll(g, "HScroll1", 100000); }, InputOutcome::OutOfRange, untouched},
      {"a click", "Command17", true, true, false, click, InputOutcome::Done, nothingToSet},
      {"a click on a disabled button", "Command17", true, false, false, click, InputOutcome::Disabled, untouched},
      {"a click while paused", "Command17", true, true, true, click, InputOutcome::Resumed, untouched},
      {"a click on nothing", "Command17", true, true, false, [](Game& g) { return door::Click(g, ""); },
       InputOutcome::NotTaken, untouched},
  };
  for (const DoorCase& c : cases) {
    SCOPED_TRACE(c.what);
    TestGame t;
    Game& g = t.game;
    Element& e = *g.screen.find(c.element);
    for (Element* p = &e; p != nullptr; p = const_cast<Element*>(p->parent)) p->visible = true;
    e.visible = c.shown;
    e.enabled = c.enabled;
    e.items = {"jeden", "dwa", "trzy"};
    e.selected = -1;
    e.minimum = 0;
    e.maximum = 10;
    e.value = 0;
    int fired = 0, notices = 0;
    const std::string base = SplitElementName(c.element).first;
    g.events.onClick(base, [&](Game&, int) { ++fired; });
    g.events.onChange(base, [&](Game&, int) { ++fired; });
    g.events.onAnyInput([&](Game&) { ++notices; });
    if (c.paused) Pause(g);

    EXPECT_EQ(c.call(g), c.expected) << Describe(c.expected);
    const bool accepted = c.expected == InputOutcome::Done;
    EXPECT_EQ(fired, accepted ? 1 : 0);
    if (accepted) {
      EXPECT_TRUE(c.inputSet(g));
    } else {
      EXPECT_EQ(e.selected, -1);
      EXPECT_EQ(e.value, 0);
      EXPECT_NE(e.text, "Zbyszko");
    }
    // Out-of-range input never happened; everything else gave way to the notices exactly once.
    EXPECT_EQ(notices, c.expected == InputOutcome::OutOfRange || c.expected == InputOutcome::NoSuchElement ? 0 : 1);
    // Only a paused game is resumed, and only the out-of-range input leaves it paused.
    EXPECT_EQ(Paused(g), c.paused && c.expected == InputOutcome::OutOfRange);
  }
}

TEST(InputDoor, FocusLossPausesOnceAndAKeyWhilePausedOnlyResumes) {
  TestGame t;
  Game& g = t.game;
  EXPECT_EQ(door::FocusLost(g), InputOutcome::Done);
  EXPECT_TRUE(Paused(g));
  EXPECT_EQ(door::FocusLost(g), InputOutcome::NotTaken);
  EXPECT_EQ(door::Key(g, 'A'), InputOutcome::Resumed);
  EXPECT_FALSE(Paused(g));
  EXPECT_EQ(door::Key(g, 'A'), InputOutcome::Done);
}

}  // namespace tq

namespace tq {

TEST(InputDoor, DeviceInputsAreRefusedOutOfRangeAndSayWhenTheyChangeNothing) {
  TestGame t;
  Game& g = t.game;
  g.advanceBy(1000);
  struct Case {
    const char* what;
    std::function<InputOutcome(Game&)> call;
    InputOutcome expected;
  } cases[] = {
      {"a loudness below zero", [](Game& g) { return door::Volume(g, VolumeKind::Music, -1); },
       InputOutcome::OutOfRange},
      {"a loudness over 100", [](Game& g) { return door::Volume(g, VolumeKind::Effects, 101); },
       InputOutcome::OutOfRange},
      {"a loudness", [](Game& g) { return door::Volume(g, VolumeKind::Music, 40); }, InputOutcome::Done},
      {"a clock going back", [](Game& g) { return door::AdvanceTo(g, 999); }, InputOutcome::OutOfRange},
      {"a negative wait", [](Game& g) { return door::Wait(g, -1); }, InputOutcome::OutOfRange},
      {"the clock on", [](Game& g) { return door::AdvanceTo(g, 1500); }, InputOutcome::Done},
      {"a wait", [](Game& g) { return door::Wait(g, 500); }, InputOutcome::Done},
      {"full screen", [](Game& g) { return door::FullScreen(g, true); }, InputOutcome::Done},
      {"full screen again", [](Game& g) { return door::FullScreen(g, true); }, InputOutcome::NotTaken},
      {"a resume with no pause", [](Game& g) { return door::Resume(g); }, InputOutcome::NotTaken},
      {"closing the window", [](Game& g) { return door::Close(g); }, InputOutcome::Done},
  };
  for (const Case& c : cases) EXPECT_EQ(c.call(g), c.expected) << c.what;
  EXPECT_EQ(g.session.musicVolume, 40);
  EXPECT_EQ(g.session.effectsVolume, 100);
  EXPECT_EQ(g.timers.now(), 2000);
  EXPECT_TRUE(g.session.fullScreen);
  EXPECT_TRUE(g.session.quitRequested);
}

TEST(InputDoor, AStepUnderAPanelThatHoldsTheHeroFlashesThatPanelTwice) {
  // (The Statystyki screen takes every key itself: any key closes it.)
  for (const char* name : {"Frame3", "Frame9", "Frame10", "Frame11", "Frame16", "Frame18", "Frame20", "Frame21"}) {
    SCOPED_TRACE(name);
    TestGame t;
    Game& g = t.game;
    g.session.mapLoaded = true;
    g.state.playerCell = 100;
    Element& panel = *g.screen.find(name);
    panel.show();
    const int64_t start = g.timers.now();
    // A letter is no step: it goes its way and nothing flashes.
    EXPECT_EQ(door::Key(g, 'X'), InputOutcome::Done);
    EXPECT_FALSE(panel.flashing);
    EXPECT_EQ(door::Key(g, vk::kRight), InputOutcome::HeldByPanel);
    EXPECT_EQ(g.state.playerCell, 100);
    // Lit, dark, lit, dark: then the timer rests.
    for (bool lit : {true, false, true, false}) {
      EXPECT_EQ(panel.flashing, lit) << g.timers.now() - start;
      g.advanceBy(kPanelFlashMs);
    }
    EXPECT_FALSE(panel.flashing);
    EXPECT_FALSE(g.timers.enabled(TimerId::FlashTimer));
    // In a fight, a conversation or before any map, the hero is not held by the panel.
    for (auto arrange : {+[](Game& g) { g.state.inCombat = true; }, +[](Game& g) { g.state.inDialogue = true; },
                         +[](Game& g) { g.session.mapLoaded = false; }}) {
      TestGame u;
      u.game.session.mapLoaded = true;
      u.game.screen.find(name)->show();
      arrange(u.game);
      EXPECT_NE(door::Key(u.game, vk::kRight), InputOutcome::HeldByPanel);
      EXPECT_FALSE(u.game.screen.find(name)->flashing);
    }
  }
}

}  // namespace tq
