// Start-up defaults, the timer roster and the dispatch routes that need no subsystem.
#include "core/startup.h"

#include <gtest/gtest.h>

#include "core/key_dispatch.h"
#include "core/logging_media.h"
#include "tests/support/test_game.h"

namespace tq {

// TestGame builds a fresh game; these values hold before any game is started or loaded.
TEST(StartUp, DefaultsBeforeAnyGame) {
  TestGame t;
  const GameState& s = t.game.state;
  EXPECT_TRUE(s.soundOn);
  EXPECT_TRUE(s.musicOn);
  EXPECT_EQ(s.difficultyFactor, 150);
  // Compared as a whole array, so both the four costs and their order are pinned.
  EXPECT_EQ(s.spellManaCost, (std::array<int16_t, 4>{4, 10, 8, 10}));
  const std::array<std::string, 11> names = {
      "Koncentracja",    "Magiczny pocisk",   "Ognista kula", "Paraliż",      "Błogosławieństwo",
      "Świetny refleks", "Błyskawiczny cios", "Nauka",        "Ogromna siła", "Wytrzymałość golema",
      "Geniusz"};
  EXPECT_EQ(s.abilityNames, names);
  // No fog cell is set at start.
  for (bool f : s.map.fog) EXPECT_FALSE(f);
  EXPECT_EQ(t.game.screen.Label54.caption, "Tapquest\nRPG");
  EXPECT_EQ(t.game.screen.Form1.caption, "Tapquest RPG");
}

// Walks every TimerId by index, 0 to kTimerCount-1; exactly Timer11 and Timer13 are enabled, and a
// failure names the timer.
TEST(StartUp, OnlyAnimationAndMediaTimersRun) {
  TestGame t;
  for (int i = 0; i < kTimerCount; ++i) {
    auto id = static_cast<TimerId>(i);
    bool expected = id == TimerId::Timer11 || id == TimerId::Timer13;
    EXPECT_EQ(t.game.timers.enabled(id), expected) << Timers::name(id);
  }
}

TEST(StartUp, PanelsPlaced) {
  TestGame t;
  const Screen& s = t.game.screen;
  EXPECT_EQ(s.Frame20.left, 1320);
  EXPECT_EQ(s.Frame20.top, 1440);
  EXPECT_EQ(s.Frame14.top, 7200);
  EXPECT_EQ(s.Frame3.left, 4320);
  EXPECT_EQ(s.Frame3.top, 1200);
  EXPECT_EQ(s.Frame5.left, 5880);
  EXPECT_EQ(s.Frame5.width, 50);
  EXPECT_EQ(s.Frame2.left, 3120);
  EXPECT_EQ(s.Frame2.top, 1800);
}

// Key codes 37 to 40 are the arrow keys and 65, 87, 68, 83 are A, W, D, S; with no map loaded,
// none of them, nor Space or Enter, moves the player off cell 0 or opens a fight or a dialogue.
TEST(KeyDispatch, NoMapKeyBeforeAMapIsLoaded) {
  TestGame t;
  for (int code : {37, 38, 39, 40, 65, 87, 68, 83, 32, 13}) KeyDown(t.game, code);
  EXPECT_EQ(t.game.state.playerCell, 0);
  EXPECT_FALSE(t.game.state.inCombat);
  EXPECT_FALSE(t.game.state.inDialogue);
}

// Arrows and WASD map alike: left and right step the cell by 1, up and down by 33; Space and keys
// without a direction, such as E (69), give 0.
TEST(KeyDispatch, DirectionKeys) {
  EXPECT_EQ(DirectionOfKey(37), -1);
  EXPECT_EQ(DirectionOfKey(65), -1);
  EXPECT_EQ(DirectionOfKey(38), -33);
  EXPECT_EQ(DirectionOfKey(87), -33);
  EXPECT_EQ(DirectionOfKey(39), 1);
  EXPECT_EQ(DirectionOfKey(68), 1);
  EXPECT_EQ(DirectionOfKey(40), 33);
  EXPECT_EQ(DirectionOfKey(83), 33);
  EXPECT_EQ(DirectionOfKey(32), 0);
  EXPECT_EQ(DirectionOfKey(69), 0);
}

// find() takes design names with the array index in parentheses; Timer5 is no screen element and
// Label20(13) is outside the Label20 array, so both give nullptr.
TEST(Screen, RegistryFindsElementsByDesignName) {
  TestGame t;
  Screen& s = t.game.screen;
  EXPECT_EQ(s.find("Label20(3)"), &s.Label20[3]);
  EXPECT_EQ(s.find("Label7"), &s.Label7);
  EXPECT_EQ(s.find("Timer5"), nullptr);
  EXPECT_EQ(s.find("Label20(13)"), nullptr);
  EXPECT_EQ(s.Label20[3].parent, &s.Frame7);
  for (int i = 1; i <= 22; ++i) EXPECT_NE(s.find("Frame" + std::to_string(i)), nullptr) << i;
  // SplitElementName returns the base name and index, or the whole name with -1 when there is no
  // index or it is not a number.
  EXPECT_EQ(SplitElementName("Image11(2)"), (std::pair<std::string, int>{"Image11", 2}));
  EXPECT_EQ(SplitElementName("Command4"), (std::pair<std::string, int>{"Command4", -1}));
  EXPECT_EQ(SplitElementName("Bad(x)"), (std::pair<std::string, int>{"Bad(x)", -1}));
}

}  // namespace tq
