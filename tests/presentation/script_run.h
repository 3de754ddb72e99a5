#pragma once

#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "headless/runner.h"
#include "tests/support/test_game.h"

namespace tq {

/// A started game driven through the headless runner, as a player's script would drive it.
struct ScriptRun : TestGame {
  std::ostringstream out, err;
  Runner runner{game, media, out};

  /// Runs the lines; fails the test on a bad line.
  void run(const std::string& text) {
    std::istringstream in(text);
    ASSERT_EQ(runner.run(in, err), 0) << err.str();
  }
  /// The runner's `dump NAME` of one element.
  nlohmann::json element(const std::string& name) { return nlohmann::json::parse(runner.dumpElement(name)); }
  /// The runner's `dump` of the game state.
  nlohmann::json state() { return nlohmann::json::parse(runner.dumpState()); }
};

}  // namespace tq
