// The dialogue machine: the panel's zoom, the typewriter, the prompt, Space, and closing.
#include <gtest/gtest.h>

#include "core/key_dispatch.h"
#include "story/code_points.h"
#include "story/dialogue.h"
#include "tests/support/test_game.h"

namespace tq {

namespace {
// A game on the chapter 1 map, the hero facing the second guide (twelve lines, then he leaves).
struct Talk : TestGame {
  Talk() {
    game.session.mapLoaded = true;
    game.state.chapter = 1;
    game.state.heroName = "Zbyszek";
    game.state.playerCell = 40;
    game.state.map.setTile(39, 19);
    game.state.talkCell = 39;
  }
  void space() { KeyDown(game, vk::kSpace); }
  bool on(TimerId id) const { return game.timers.enabled(id); }
  const std::string& shown() const { return game.screen.Label7.caption; }
};
}  // namespace

TEST(DialogueEngine, OpeningZoomGrowsAboutTheCentreFor23Ticks) {
  Talk t;
  OpenConversation(t.game);
  const Element& f = t.game.screen.Frame5;
  EXPECT_TRUE(f.shown());
  EXPECT_EQ(f.left, 5880);
  EXPECT_EQ(f.width, 50);
  EXPECT_TRUE(t.on(TimerId::Timer2));
  t.game.advanceBy(22 * 18);
  EXPECT_EQ(f.width, 4450);  // one tick short of the stop width
  EXPECT_TRUE(t.on(TimerId::Timer2));
  t.game.advanceBy(18);
  EXPECT_EQ(f.left, 3580);
  EXPECT_EQ(f.top, 1990);
  EXPECT_EQ(f.width, 4650);
  EXPECT_EQ(f.height, 3270);
  EXPECT_FALSE(t.on(TimerId::Timer2));
  t.game.advanceBy(500);
  EXPECT_EQ(f.width, 4650);
}

TEST(DialogueEngine, TypesOneLetterPerTickThenBlinksThePrompt) {
  Talk t;
  OpenConversation(t.game);
  const std::string line = t.game.state.dialogueLine;
  ASSERT_EQ(line, "Twoj drugi rozmowca:  Witam!");
  EXPECT_EQ(t.game.state.dialogueStep, 2);  // the tail already stepped on
  EXPECT_EQ(t.shown(), "");
  t.game.advanceBy(20 * 5);
  EXPECT_EQ(t.shown(), line.substr(0, 5));
  t.game.advanceBy(20 * (line.size() - 6));
  EXPECT_EQ(t.shown(), line.substr(0, line.size() - 1));
  EXPECT_TRUE(t.on(TimerId::Timer3));
  EXPECT_FALSE(t.on(TimerId::Timer1));
  t.game.advanceBy(20);
  EXPECT_EQ(t.shown(), line);
  EXPECT_FALSE(t.on(TimerId::Timer3));
  EXPECT_TRUE(t.on(TimerId::Timer1));
  // The prompt appears on the first blink and goes on the next.
  EXPECT_FALSE(t.game.screen.Label8.visible);
  t.game.advanceBy(500);
  EXPECT_TRUE(t.game.screen.Label8.shown());
  EXPECT_EQ(t.game.screen.Label8.caption, "Naciśnij spację aby kontynuować...");
  t.game.advanceBy(500);
  EXPECT_FALSE(t.game.screen.Label8.visible);
}

TEST(DialogueEngine, PolishLettersAreTypedWholeOneTickEach) {
  Talk t;
  t.game.state.heroName = "Łukasz Żółć";
  t.game.state.chapter = 3;
  t.game.state.talkCell = 285;
  t.game.state.map.setTile(285, 19);
  OpenConversation(t.game);
  const std::string line = t.game.state.dialogueLine;
  ASSERT_EQ(line, "Musyjin:  Witaj, czołzen łan.");
  const size_t letters = CodePointCount(line);
  ASSERT_EQ(letters, 29u);
  ASSERT_LT(letters, line.size());
  // After each tick the label holds whole letters only: never half of an "ł".
  for (size_t n = 1; n <= letters; ++n) {
    t.game.advanceBy(20);
    EXPECT_EQ(t.shown(), line.substr(0, CodePointOffset(line, n))) << n;
  }
  EXPECT_TRUE(t.on(TimerId::Timer1));
  // The hero's own name may carry Polish letters too.
  t.space();
  t.game.advanceBy(20 * 11);
  EXPECT_EQ(t.shown(), "Łukasz Żółć");
}

TEST(DialogueEngine, FirstSpaceCompletesSecondAdvances) {
  Talk t;
  OpenConversation(t.game);
  t.game.advanceBy(60);
  t.space();
  EXPECT_EQ(t.shown(), "Twoj drugi rozmowca:  Witam!");
  EXPECT_FALSE(t.on(TimerId::Timer3));
  EXPECT_TRUE(t.on(TimerId::Timer1));
  EXPECT_EQ(t.game.state.dialogueStep, 2);

  t.space();
  EXPECT_EQ(t.game.state.dialogueLine, "Zbyszek:  Ja takze.");
  EXPECT_EQ(t.shown(), "");
  EXPECT_FALSE(t.on(TimerId::Timer1));
  EXPECT_FALSE(t.game.screen.Label8.visible);
  EXPECT_TRUE(t.on(TimerId::Timer3));
  EXPECT_EQ(t.game.state.dialogueStep, 3);
}

TEST(DialogueEngine, OtherKeysDoNothingWhileThePanelIsOpen) {
  Talk t;
  t.game.state.map.setTile(41, 11);
  t.game.state.map.setTile(7, 11);
  OpenConversation(t.game);
  t.game.advanceBy(40);
  const std::string typed = t.shown();
  for (int key : {vk::kRight, vk::kUp, vk::kDown, vk::kLeft, vk::kD, vk::kW, vk::kEnter, int{'Q'}})
    KeyDown(t.game, key);
  EXPECT_EQ(t.game.state.playerCell, 40);
  EXPECT_EQ(t.shown(), typed);
  EXPECT_TRUE(t.on(TimerId::Timer3));
  EXPECT_EQ(t.game.state.dialogueStep, 2);
  EXPECT_TRUE(t.game.state.inDialogue);
}

TEST(DialogueEngine, AfterAConversationTheTimersAreOffAndTheNextOneTypesInFull) {
  Talk t;
  OpenConversation(t.game);
  int presses = 0;
  while (t.game.state.inDialogue && presses < 100) {
    t.space();  // completes the line
    t.space();  // runs the next step
    presses += 2;
  }
  ASSERT_FALSE(t.game.state.inDialogue);
  EXPECT_FALSE(t.game.screen.Frame5.visible);
  // Closed before the panel had finished growing, and still nothing is left running.
  for (TimerId id : {TimerId::Timer1, TimerId::Timer2, TimerId::Timer3}) EXPECT_FALSE(t.on(id));
  EXPECT_EQ(t.game.state.map.code[39], 11);

  // Another character: the panel opens small again and the first line is typed, not skipped.
  t.game.state.talkCell = 100;
  t.game.state.map.setTile(100, 19);
  OpenConversation(t.game);
  EXPECT_EQ(t.game.screen.Frame5.width, 50);
  EXPECT_EQ(t.game.screen.Frame5.left, 5880);
  const std::string first = t.game.state.dialogueLine;
  ASSERT_EQ(first, "Twoj pierwszy rozmowca:  Witam!");
  t.game.advanceBy(20 * (CodePointCount(first) - 1));
  EXPECT_FALSE(t.on(TimerId::Timer1));
  t.space();  // completes rather than skips
  EXPECT_EQ(t.shown(), first);
  EXPECT_EQ(t.game.state.dialogueStep, 2);
}

TEST(DialogueEngine, ACharacterWithoutAScriptOpensNothingAndLocksNothing) {
  Talk t;
  EXPECT_FALSE(HasScript(1, 40));
  EXPECT_FALSE(HasScript(2, 100));  // the first guide's cell, but in the wrong chapter
  EXPECT_FALSE(HasScript(4, 285));
  EXPECT_TRUE(HasScript(1, 100));
  EXPECT_TRUE(HasScript(3, 594));

  t.game.state.talkCell = 41;
  t.game.state.map.setTile(41, 19);
  OpenConversation(t.game);
  EXPECT_FALSE(t.game.state.inDialogue);
  EXPECT_FALSE(t.game.screen.Frame5.visible);
  for (TimerId id : {TimerId::Timer1, TimerId::Timer2, TimerId::Timer3}) EXPECT_FALSE(t.on(id));
  // The map keys still work.
  t.game.state.map.setTile(7, 11);
  KeyDown(t.game, vk::kUp);
  EXPECT_EQ(t.game.state.playerCell, 40 - 33);
}

TEST(DialogueEngine, AStepNoScriptKnowsClosesInsteadOfHanging) {
  Talk t;
  OpenConversation(t.game);
  t.game.state.dialogueStep = 40;  // past the guide's last step
  t.space();
  t.space();
  EXPECT_FALSE(t.game.state.inDialogue);
  EXPECT_FALSE(t.on(TimerId::Timer3));
}

TEST(CodePoints, CountAndOffsetsOverPolishAndBrokenText) {
  EXPECT_EQ(CodePointCount(""), 0u);
  EXPECT_EQ(CodePointCount("kól"), 3u);
  EXPECT_EQ(CodePointOffset("kól", 2), 3u);
  EXPECT_EQ(CodePointOffset("kól", 9), 4u);
  EXPECT_EQ(CodePointLength("ż", 0), 2u);
  EXPECT_EQ(CodePointLength("€", 0), 3u);
  EXPECT_EQ(CodePointLength("a", 5), 0u);
  // A lead byte cut off at the end, or a stray continuation, still moves on.
  EXPECT_EQ(CodePointCount(std::string("a\xC5")), 2u);
  EXPECT_EQ(CodePointCount(std::string("\x82z")), 2u);
}

}  // namespace tq
