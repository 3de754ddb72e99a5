// Through the runner as a player would: save a game from the in-game menu, start the program
// again and load it from the start menu.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>

#include "headless/runner.h"
#include "save/save_file.h"
#include "tests/save/save_fixtures.h"
#include "tests/support/runner_driver.h"
#include "tests/support/test_game.h"

namespace tq {

namespace {

// TestGame is listed first, so it is built before RunnerDriver and its game and media already
// exist when they are handed over.
struct PlayerRun : TestGame, RunnerDriver {
  PlayerRun() : RunnerDriver(game, media) {}
};

}  // namespace

TEST(SaveScenario, SaveFromTheMenuThenLoadFromTheStartMenu) {
  PlayerRun first;
  test::MakeLateGame(first.game);
  first.game.screen.Frame2.hide();
  first.game.screen.Frame14.hide();
  ASSERT_EQ(first.script("wait 1000\nmove Label37\nclick Label38\nselect List1 4\nclick Command8\n"), 0)
      << first.err.str();
  // Choosing entry 4 in List1 writes save4.tqs into this run's directory; the second run depends
  // on this file being there.
  ASSERT_TRUE(ReadSaveFile(first.dir / "save4.tqs").data);

  PlayerRun second;
  // Each run has its own directory, so the save is copied over before the start menu lists the
  // saves.
  std::filesystem::copy_file(first.dir / "save4.tqs", second.dir / "save4.tqs");
  ASSERT_EQ(second.script("wait 1000\nclick Command2\nselect List2 4\ndump Label41(7)\nclick Command9\ndump\n"), 0)
      << second.err.str();
  // last() is the full-state dump printed after Command9 loads the save.
  const auto state = second.last();
  EXPECT_EQ(state["heroName"], "Zbigniew Łęcki");
  EXPECT_EQ(state["chapter"], 3);
  EXPECT_EQ(state["playerCell"], 301);
  EXPECT_EQ(state["difficultyFactor"], 87);
  EXPECT_EQ(state["map"][12], 15);
  std::string lines = second.out.str();
  // The earlier Label41(7) dump is still in the output text, so it is found by searching for it.
  EXPECT_NE(lines.find("\"caption\":\"Rozdział 3\""), std::string::npos) << lines.substr(0, 300);
  EXPECT_FALSE(second.game.screen.Frame14.visible);
  EXPECT_FALSE(second.game.screen.Frame11.visible);
  EXPECT_TRUE(second.game.session.mapLoaded);
}

}  // namespace tq
