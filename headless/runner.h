#pragma once

#include <iosfwd>
#include <stdexcept>
#include <string>

#include "core/game.h"
#include "core/logging_media.h"
#include "headless/command_line.h"

namespace tq {

/// The longest `wait`: a day of game time, far beyond any timer of the game (15 s at most) and
/// still a few seconds of real time to run.
constexpr long long kMaxWaitMs = 24LL * 60 * 60 * 1000;

/// A command line the runner cannot carry out.
struct RunnerError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// The element named `name`; throws RunnerError "no such element" if there is none.
Element& NeedElement(Game& game, const std::string& name);

/// Drives a started game with one command per line (see docs/headless.md); dumps go to `out`.
class Runner {
 public:
  /// A runner on `game`, which plays through `media`; dumps go to `out`.
  Runner(Game& game, LoggingMedia& media, std::ostream& out) : game_(game), media_(media), out_(out) {}

  /// Runs one line by the table of commands (runner_commands.h); throws RunnerError on a bad
  /// command or argument.
  void execute(const std::string& line);
  /// Runs every line of `in`; returns 0 at the end of input, 2 after a bad line (message on `err`).
  int run(std::istream& in, std::ostream& err);

  /// Key code of a `key` argument: a decimal code, a key name or one letter; -1 if none.
  static int parseKey(const std::string& arg);
  /// The `dump` line of the whole state.
  std::string dumpState();
  /// The `dump NAME` line of one element; throws RunnerError if there is no such element.
  std::string dumpElement(const std::string& name);

 private:
  Game& game_;
  LoggingMedia& media_;
  std::ostream& out_;
};

/// `tapquest --headless [--seed N] [--dir DIR] [SCRIPT]`, read by ParseCommandLine; returns the
/// process exit status.
int RunHeadless(const CommandLine& options);

}  // namespace tq
