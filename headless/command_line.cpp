/*
 * Turns the program's arguments into one CommandLine value and answers the requests that need no
 * game. ParseCommandLine first scans every word for --help and --version. It then hands the list
 * to the runner parser or the window parser, depending on --headless and the Shell. Each parser
 * walks the words once, taking the following word as an option's value, and stops at the first bad
 * word with a Refuse line. AnswerCommandLine prints help, the version or the refusal and gives the
 * exit status. It gives none when the caller must go on to run the game or export.
 */
#include "headless/command_line.h"

#include <charconv>
#include <ostream>

namespace tq {

const char* const kUsage =
    "Usage: tapquest [OPTION]...\n"
    "       tapquest --headless [--seed N] [--dir DIR] [SCRIPT]\n"
    "       tapquest --export-stats FILE [--dir DIR]\n"
    "Tapquest RPG: a role-playing game fought by typing.\n"
    "\n"
    "  --seed N       seed the random generator with N (default: from the clock)\n"
    "  --dir DIR      game folder: saves are written there, maps and media are read\n"
    "                 from there first (default: $XDG_DATA_HOME/tapquest-rpg)\n"
    "  --script FILE  run runner commands from FILE (on virtual time) before the window\n"
    "                 opens: a way to show a chosen moment of the game\n"
    "  --record FILE  write this session's input, with its timing, as a runner script\n"
    "                 that `tapquest --headless --seed N` replays to the same end state\n"
    "  --headless     run without a window on virtual time, reading runner commands\n"
    "                 from SCRIPT or standard input (see docs/headless.md)\n"
    "  --export-stats FILE\n"
    "                 write the fight history of the game folder to FILE as CSV\n"
    "                 (one row per fight; - for standard output) and exit\n"
    "  --help         show this help and exit\n"
    "  --version      show the version and exit\n";

namespace {

// Every other field keeps its default: no seed, no folder, empty script, record and export paths.
CommandLine asking(CommandLine::Action action) {
  CommandLine line;
  line.action = action;
  return line;
}

CommandLine refuse(const std::string& message) {
  CommandLine line = asking(CommandLine::Action::Refuse);
  // The program's name is prefixed so the message reads like the other "tapquest: ..." errors.
  line.error = "tapquest: " + message;
  return line;
}

// A seed is any whole number a signed 64-bit count holds from 0 up: the same in the window and
// the runner, so a recording's `--seed` always replays.
std::optional<uint64_t> seedOf(const std::string& s) {
  long long v = 0;
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  // Parsing into a signed long long caps the seed at 9223372036854775807, and v < 0 refuses
  // negatives; a trailing character or an empty word also gives no seed.
  if (s.empty() || ec != std::errc() || p != s.data() + s.size() || v < 0) return std::nullopt;
  return static_cast<uint64_t>(v);
}

CommandLine refuseSeed(const std::string& s) {
  return refuse("--seed needs a whole number from 0 to 9223372036854775807, not '" + s + "'");
}

// `--headless [--seed N] [--dir DIR] [SCRIPT]`; the program without a window also takes
// `--export-stats FILE` here.
CommandLine parseRunner(const std::vector<std::string>& args, Shell shell) {
  CommandLine line = asking(CommandLine::Action::Headless);
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // An option at the very end has no value; it skips its own branch and falls to the
    // unknown-option refusal.
    const bool valueFollows = i + 1 < args.size();
    // --headless has already chosen this parser, so it may stand anywhere and repeat.
    if (a == "--headless") continue;
    if (a == "--seed" && valueFollows) {
      line.seed = seedOf(args[++i]);
      // args[i] is now the value after --seed, which the message quotes.
      if (!line.seed) return refuseSeed(args[i]);
    } else if (a == "--dir" && valueFollows) {
      line.dir = args[++i];
    } else if (a == "--export-stats" && valueFollows && shell == Shell::RunnerOnly) {
      line.action = CommandLine::Action::ExportStats;
      line.exportStats = args[++i];
    } else if (!a.empty() && a[0] == '-') {
      return refuse("unknown option for --headless: " + a);
    } else {
      // Any word not starting with '-' is the script; a later one replaces an earlier one.
      line.script = a;
    }
  }
  return line;
}

// `[--seed N] [--dir DIR] [--script FILE] [--record FILE] [--export-stats FILE]`; Qt's own
// `-platform` and `-style` options and their values are left to Qt.
CommandLine parseWindow(const std::vector<std::string>& args) {
  CommandLine line;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    const bool valueFollows = i + 1 < args.size();
    if (a == "--seed" && valueFollows) {
      line.seed = seedOf(args[++i]);
      if (!line.seed) return refuseSeed(args[i]);
    } else if (a == "--dir" && valueFollows) {
      line.dir = args[++i];
    } else if (a == "--script" && valueFollows) {
      line.script = args[++i];
    } else if (a == "--record" && valueFollows) {
      line.record = args[++i];
    } else if (a == "--export-stats" && valueFollows) {
      line.action = CommandLine::Action::ExportStats;
      line.exportStats = args[++i];
    } else if (a.rfind('-', 0) == 0 && a.rfind("-platform", 0) != 0 && a.rfind("-style", 0) != 0) {
      return refuse("unknown option " + a + "\nTry 'tapquest --help'.");
    }
  }
  return line;
}

}  // namespace

CommandLine ParseCommandLine(const std::vector<std::string>& args, Shell shell) {
  // --help and --version answer wherever they stand, before anything else is read.
  for (const std::string& a : args) {
    // -h is accepted here only, and it wins even after a bad option elsewhere in the list.
    if (a == "--help" || a == "-h") return asking(CommandLine::Action::Help);
    if (a == "--version") return asking(CommandLine::Action::Version);
  }
  // --headless anywhere sends the whole list to the runner parser, even in the windowed program.
  for (const std::string& a : args)
    if (a == "--headless") return parseRunner(args, shell);
  // A program built without a window always parses as the runner, whatever the words.
  return shell == Shell::RunnerOnly ? parseRunner(args, shell) : parseWindow(args);
}

CommandLine ParseCommandLine(int argc, char** argv, Shell shell) {
  // argv[0], the program's name, is skipped when present; argc of 0 gives an empty list.
  return ParseCommandLine(std::vector<std::string>(argv + (argc > 0 ? 1 : 0), argv + argc), shell);
}

std::optional<int> AnswerCommandLine(const CommandLine& line, std::ostream& out, std::ostream& err) {
  switch (line.action) {
    case CommandLine::Action::Help:
      out << kUsage;
      return 0;
    case CommandLine::Action::Version:
      out << "tapquest " << TQ_VERSION << "\n";
      return 0;
    case CommandLine::Action::Refuse:
      err << line.error << "\n";
      // A refused command line exits with 2, apart from the 0 of help and version.
      return 2;
    default:
      // Window, Headless and ExportStats arrive here, so the caller carries them out.
      return std::nullopt;
  }
}

}  // namespace tq
