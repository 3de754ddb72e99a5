/*
 * Resolves where the game's files are: the working directory first, then data folders in a fixed
 * order. Lookups that find nothing fall back to the path in the working directory.
 */
#include "core/game_files.h"

namespace tq {

namespace fs = std::filesystem;

GameFiles GameFiles::standard(const fs::path& workDir) {
  GameFiles f;
  f.workDir = workDir;
  // An installed game keeps its data beside the binary (bin/../share/tapquest-rpg), wherever the
  // package put it; a build in the source tree reads the tree's data; the configured prefix last.
  std::error_code ec;
  // If the running binary's path can't be read, the binary-relative folder is skipped and only the
  // two build-time folders remain.
  fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  if (!ec) f.dataDirs.push_back(exe.parent_path().parent_path() / "share" / "tapquest-rpg");
  f.dataDirs.push_back(fs::path(TQ_SOURCE_DATA_DIR));
  f.dataDirs.push_back(fs::path(TQ_INSTALLED_DATA_DIR));
  return f;
}

fs::path GameFiles::find(const std::string& name) const {
  std::error_code ec;
  fs::path local = workDir / name;
  // Errors from is_regular_file go into ec and count as not found.
  if (fs::is_regular_file(local, ec)) return local;
  for (const auto& d : dataDirs) {
    fs::path p = d / name;
    if (fs::is_regular_file(p, ec)) return p;
  }
  return local;
}

fs::path GameFiles::find(const std::string& name, const std::string& subdir) const {
  std::error_code ec;
  fs::path local = workDir / name;
  if (fs::is_regular_file(local, ec)) return local;
  for (const auto& d : dataDirs) {
    // The subfolder applies only to the data folders; the working directory is searched without
    // it.
    fs::path p = d / subdir / name;
    if (fs::is_regular_file(p, ec)) return p;
  }
  return local;
}

bool PrepareGameFolder(const fs::path& dir, std::string* why) {
  std::error_code ec;
  const fs::file_status st = fs::status(dir, ec);
  // A status that couldn't be read counts as absent, so creation is tried and reports the error.
  if (fs::is_directory(st)) return true;
  if (fs::exists(st)) {
    if (why) *why = "not a folder";
    return false;
  }
  fs::create_directories(dir, ec);
  // Success is judged by is_directory afterwards, not by create_directories' return value.
  if (ec || !fs::is_directory(dir)) {
    if (why) *why = ec ? ec.message() : "not a folder";
    return false;
  }
  return true;
}

fs::path GameFiles::saveSlot(int n) const { return workDir / ("save" + std::to_string(n) + ".tqs"); }

fs::path GameFiles::dataSubdir(const std::string& sub) const {
  std::error_code ec;
  for (const auto& d : dataDirs) {
    fs::path p = d / sub;
    if (fs::is_directory(p, ec)) return p;
  }
  return {};
}

}  // namespace tq
