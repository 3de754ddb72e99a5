#include <string>

#include "headless/export_stats.h"
#include "headless/runner.h"

int main(int argc, char** argv) {
  // `--export-stats FILE [--dir DIR]` writes the fight history and exits; all else is the runner.
  std::string exportPath, dir = ".";
  for (int i = 1; i + 1 < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--export-stats")
      exportPath = argv[++i];
    else if (a == "--dir")
      dir = argv[++i];
  }
  if (!exportPath.empty()) return tq::ExportStats(dir, exportPath);
  return tq::RunHeadless(argc, argv);
}
