#include "core/game_files.h"

namespace tq {

namespace fs = std::filesystem;

GameFiles GameFiles::standard(const fs::path& workDir) {
  GameFiles f;
  f.workDir = workDir;
  f.dataDirs = {fs::path(TQ_SOURCE_DATA_DIR), fs::path(TQ_INSTALLED_DATA_DIR)};
  return f;
}

fs::path GameFiles::find(const std::string& name) const {
  std::error_code ec;
  fs::path local = workDir / name;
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
    fs::path p = d / subdir / name;
    if (fs::is_regular_file(p, ec)) return p;
  }
  return local;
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
