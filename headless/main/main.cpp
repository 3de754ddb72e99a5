#include <iostream>

#include "headless/command_line.h"
#include "headless/export_stats.h"
#include "headless/runner.h"

int main(int argc, char** argv) {
  const tq::CommandLine options = tq::ParseCommandLine(argc, argv, tq::Shell::RunnerOnly);
  if (const auto status = tq::AnswerCommandLine(options, std::cout, std::cerr)) return *status;
  // `--export-stats FILE [--dir DIR]` writes the fight history and exits; all else is the runner.
  if (options.action == tq::CommandLine::Action::ExportStats)
    return tq::ExportStats(options.dir.value_or("."), options.exportStats);
  return tq::RunHeadless(options);
}
