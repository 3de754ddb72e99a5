// The command line of both programs, the window's and the one built without it: good lines give
// their options, bad ones one message and exit status 2.
#include "headless/command_line.h"

#include <gtest/gtest.h>

#include <sstream>

namespace tq {

namespace {

using Action = CommandLine::Action;

// Builds an expected CommandLine in field order with an empty error; left-out arguments mean no
// seed, no directory and empty script, record and export names.
CommandLine options(Action action, std::optional<uint64_t> seed = {}, std::optional<std::string> dir = {},
                    std::string script = "", std::string record = "", std::string exportStats = "") {
  return {action, seed, std::move(dir), std::move(script), std::move(record), std::move(exportStats), ""};
}

// A refusal keeps every other field at options' defaults, so anything parsed before the fault is
// dropped.
CommandLine refused(const std::string& message) {
  CommandLine line = options(Action::Refuse);
  line.error = message;
  return line;
}

// Prefix of every seed refusal, followed by the offending text in single quotes; the range ends at
// the largest signed 64-bit value, so one past it and the unsigned maximum are refused, as are
// signs, spaces, trailing letters and the empty string.
const std::string kBadSeed = "tapquest: --seed needs a whole number from 0 to 9223372036854775807, not ";

}  // namespace

TEST(CommandLine, GoodAndBadLines) {
  struct Case {
    Shell shell;
    std::vector<std::string> args;
    // The whole expected CommandLine is compared, error text included, not just the action.
    CommandLine expected;
  } cases[] = {
      // The window.
      {Shell::Window, {}, options(Action::Window)},
      {Shell::Window, {"--seed", "0"}, options(Action::Window, 0)},
      {Shell::Window, {"--seed", "9223372036854775807"}, options(Action::Window, 9223372036854775807ull)},
      {Shell::Window,
       {"--seed", "42", "--dir", "d", "--script", "s.tqs", "--record", "r.tqs"},
       options(Action::Window, 42, "d", "s.tqs", "r.tqs")},
      {Shell::Window, {"--dir", "a", "--dir", "b"}, options(Action::Window, {}, "b")},
      {Shell::Window, {"-platform", "offscreen", "-stylesheet=x.qss"}, options(Action::Window)},
      {Shell::Window, {"stray-word"}, options(Action::Window)},
      {Shell::Window, {"--export-stats", "-", "--dir", "d"}, options(Action::ExportStats, {}, "d", "", "", "-")},
      {Shell::Window, {"--help"}, options(Action::Help)},
      {Shell::Window, {"--seed", "nonsense", "-h"}, options(Action::Help)},
      {Shell::Window, {"--version", "--help"}, options(Action::Version)},
      {Shell::Window, {"--seed", "-1"}, refused(kBadSeed + "'-1'")},
      {Shell::Window, {"--seed", "9223372036854775808"}, refused(kBadSeed + "'9223372036854775808'")},
      {Shell::Window, {"--seed", "18446744073709551615"}, refused(kBadSeed + "'18446744073709551615'")},
      {Shell::Window, {"--seed", "seven"}, refused(kBadSeed + "'seven'")},
      {Shell::Window, {"--seed", ""}, refused(kBadSeed + "''")},
      {Shell::Window, {"--seed", "+5"}, refused(kBadSeed + "'+5'")},
      {Shell::Window, {"--seed", " 5"}, refused(kBadSeed + "' 5'")},
      {Shell::Window, {"--seed", "5x"}, refused(kBadSeed + "'5x'")},
      {Shell::Window, {"--frobnicate"}, refused("tapquest: unknown option --frobnicate\nTry 'tapquest --help'.")},
      {Shell::Window, {"--dir"}, refused("tapquest: unknown option --dir\nTry 'tapquest --help'.")},
      {Shell::Window, {"-"}, refused("tapquest: unknown option -\nTry 'tapquest --help'.")},
      // The runner, asked for from the window.
      {Shell::Window, {"--headless", "--seed", "7", "--dir", "d", "s.tqs"}, options(Action::Headless, 7, "d", "s.tqs")},
      {Shell::Window, {"--seed", "3", "--headless"}, options(Action::Headless, 3)},
      {Shell::Window, {"--headless", "a.tqs", "b.tqs"}, options(Action::Headless, {}, {}, "b.tqs")},
      {Shell::Window, {"--headless", "--help"}, options(Action::Help)},
      {Shell::Window, {"--headless", "--seed", "-1"}, refused(kBadSeed + "'-1'")},
      {Shell::Window, {"--headless", "--seed", "99999999999999999999"}, refused(kBadSeed + "'99999999999999999999'")},
      {Shell::Window, {"--headless", "--script", "s"}, refused("tapquest: unknown option for --headless: --script")},
      {Shell::Window,
       {"--headless", "--export-stats", "f"},
       refused("tapquest: unknown option for --headless: --export-stats")},
      {Shell::Window, {"--headless", "--seed"}, refused("tapquest: unknown option for --headless: --seed")},
      // The program built without a window runs the runner, --headless or not.
      {Shell::RunnerOnly, {}, options(Action::Headless)},
      {Shell::RunnerOnly, {"s.tqs", "--seed", "5"}, options(Action::Headless, 5, {}, "s.tqs")},
      {Shell::RunnerOnly, {"--headless", "--dir", "d"}, options(Action::Headless, {}, "d")},
      {Shell::RunnerOnly,
       {"--export-stats", "out.csv", "--dir", "d"},
       options(Action::ExportStats, {}, "d", "", "", "out.csv")},
      {Shell::RunnerOnly, {"--version"}, options(Action::Version)},
      {Shell::RunnerOnly, {"--seed", "-1"}, refused(kBadSeed + "'-1'")},
      {Shell::RunnerOnly, {"--record", "r"}, refused("tapquest: unknown option for --headless: --record")},
  };
  // The cases pin these rules: a repeated --dir or script name keeps the last one; single-dash
  // words such as -platform and stray words are ignored by the window but a bare "-" is refused;
  // --help or -h wins over a bad seed seen earlier, and --version given before --help wins; an
  // option missing its value is refused as unknown; under --headless, --script, --record and
  // --export-stats are refused and a plain word is the script.
  for (const Case& c : cases) {
    std::string line;
    // Each argument is shown in brackets, so an empty or space-led argument stays visible in a
    // failure message.
    for (const std::string& a : c.args) line += " [" + a + "]";
    const CommandLine got = ParseCommandLine(c.args, c.shell);
    EXPECT_EQ(got, c.expected) << (c.shell == Shell::Window ? "window:" : "runner:") << line << " -> "
                               << static_cast<int>(got.action) << " " << got.error;
  }
}

// AnswerCommandLine returns an exit status for what it answers itself: 0 with usage or version on
// out, 2 with the error and a newline on err; for actions that run something it returns nullopt
// and leaves the run to the caller.
TEST(CommandLine, HelpVersionAndRefusalAreAnswered) {
  std::ostringstream out, err;
  EXPECT_EQ(AnswerCommandLine(options(Action::Help), out, err), 0);
  EXPECT_EQ(out.str(), kUsage);
  // out is emptied before each check so it sees only that call's output.
  out.str("");
  EXPECT_EQ(AnswerCommandLine(options(Action::Version), out, err), 0);
  EXPECT_EQ(out.str(), std::string("tapquest ") + TQ_VERSION + "\n");
  out.str("");
  EXPECT_EQ(AnswerCommandLine(refused("tapquest: no"), out, err), 2);
  EXPECT_EQ(err.str(), "tapquest: no\n");
  // A refusal writes nothing to out.
  EXPECT_EQ(out.str(), "");
  for (Action runs : {Action::Window, Action::Headless, Action::ExportStats})
    EXPECT_EQ(AnswerCommandLine(options(runs), out, err), std::nullopt);
}

}  // namespace tq
