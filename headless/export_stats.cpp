/*
 * Exports the game folder's fight history as CSV. It opens the history file only if it exists, and
 * renders the whole CSV in memory through WriteHistoryCsv. Only then does it write to standard
 * output or the file. A history that cannot be read to its end therefore leaves the target file
 * untouched.
 */
#include "headless/export_stats.h"

#include <fstream>
#include <iostream>
#include <sstream>

#include "coach/history.h"
#include "coach/stats_export.h"

namespace tq {

int ExportStats(const std::filesystem::path& dir, const std::string& file) {
  History history;
  std::error_code ec;
  // A folder without a history exports the header alone; none is created for it.
  if (std::filesystem::exists(dir / kHistoryFile, ec)) {
    switch (history.open(dir / kHistoryFile)) {
      // A damaged history is reported, but the export goes on and can still end with status 0.
      case HistoryOpen::SetAside:
        std::cerr << "tapquest: the fight history was damaged; it was set aside as " << history.setAsideName().string()
                  << "\n";
        break;
      case HistoryOpen::Unavailable:
        std::cerr << "tapquest: cannot read the fight history in " << dir.string() << "\n";
        return 1;
      default:
        break;
    }
  }
  std::ostringstream csv;
  if (!WriteHistoryCsv(history, csv)) {
    std::cerr << "tapquest: the fight history could not be read to its end\n";
    return 1;
  }
  if (file == "-") {
    std::cout << csv.str() << std::flush;
    return std::cout ? 0 : 1;
  }
  // trunc replaces an existing file; binary keeps the line endings exactly as the CSV text holds
  // them.
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out << csv.str();
  // Closing before the check makes a failure while flushing count as a failed write too.
  out.close();
  if (!out) {
    std::cerr << "tapquest: cannot write " << file << "\n";
    return 1;
  }
  return 0;
}

}  // namespace tq
