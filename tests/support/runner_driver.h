#pragma once

#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "headless/runner.h"

namespace tq {

/// Drives a started game through the headless runner, as a player's script would, and reads the
/// runner's dumps back as JSON. Mix it into a fixture after the base that owns the game.
struct RunnerDriver {
  RunnerDriver(Game& game, LoggingMedia& media) : runner(game, media, out) {}

  std::ostringstream out, err;
  Runner runner;

  /// Runs one or more lines; a bad line throws RunnerError.
  void run(const std::string& lines) {
    std::istringstream in(lines);
    for (std::string line; std::getline(in, line);) runner.execute(line);
  }
  /// Runs a whole script as the runner does: 0 at its end, 2 after a bad line (message in `err`).
  int script(const std::string& text) {
    std::istringstream in(text);
    return runner.run(in, err);
  }
  /// The last line the runner printed, as JSON.
  nlohmann::json last() const {
    std::string s = out.str();
    if (!s.empty() && s.back() == '\n') s.pop_back();
    auto nl = s.rfind('\n');
    return nlohmann::json::parse(nl == std::string::npos ? s : s.substr(nl + 1));
  }
  /// `dump` (the state) or `dump NAME` (an element), read back.
  nlohmann::json dump(const std::string& what = "") {
    run(what.empty() ? "dump" : "dump " + what);
    return last();
  }
  std::string caption(const std::string& name) { return dump(name)["caption"]; }
  bool visible(const std::string& name) { return dump(name)["visible"]; }
};

}  // namespace tq
