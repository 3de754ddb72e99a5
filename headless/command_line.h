#pragma once

#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

namespace tq {

/// What the program's command line asks for (the README's "Command line", packaging/tapquest.6).
struct CommandLine {
  enum class Action {
    Window,       ///< open the window
    Headless,     ///< run runner commands on virtual time (`--headless`)
    ExportStats,  ///< write the fight history as CSV and exit
    Help,         ///< print the usage and exit
    Version,      ///< print the version and exit
    Refuse,       ///< a bad command line: print `error` and exit with status 2
  };
  Action action = Action::Window;  ///< what the program is to do
  std::optional<uint64_t> seed;    ///< `--seed N`, 0..2^63-1; none: from the clock
  std::optional<std::string> dir;  ///< `--dir DIR`; none: the program's own default folder
  std::string script;              ///< the window's `--script FILE` or the runner's SCRIPT; empty: none
  std::string record;              ///< `--record FILE`; empty: no recording
  std::string exportStats;         ///< `--export-stats FILE`
  std::string error;               ///< with Refuse, the one message for standard error

  bool operator==(const CommandLine&) const = default;
};

/// Which program reads the command line.
enum class Shell {
  Window,      ///< the windowed game: `--headless` picks the runner
  RunnerOnly,  ///< built without a window: every command line but `--export-stats` runs the runner
};

/// Reads the words after the program's name.
CommandLine ParseCommandLine(const std::vector<std::string>& args, Shell shell);
/// Reads `argv[1..argc)`.
CommandLine ParseCommandLine(int argc, char** argv, Shell shell);

/// The `--help` text.
extern const char* const kUsage;

/// Answers `--help`, `--version` and a refused command line (on `out`, or `err` for a refusal) and
/// gives the exit status; none when the command line asks for the game to run.
std::optional<int> AnswerCommandLine(const CommandLine& line, std::ostream& out, std::ostream& err);

}  // namespace tq
