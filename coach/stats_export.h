#pragma once

#include <iosfwd>

namespace tq {

class History;

/// Writes the history's fights as CSV (UTF-8, comma-separated, a header row, one row per fight,
/// oldest first) to `out`. False when the history could not be read to its end.
bool WriteHistoryCsv(History& history, std::ostream& out);

}  // namespace tq
