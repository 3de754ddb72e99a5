#pragma once

#include <filesystem>
#include <string>

namespace tq {

/// `tapquest --export-stats FILE`: writes the fight history of the game folder `dir` to FILE
/// ("-" for standard output) as CSV; returns the exit status (0, or 1 with a message on stderr).
int ExportStats(const std::filesystem::path& dir, const std::string& file);

}  // namespace tq
