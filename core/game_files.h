#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace tq {

/// Where the game's files are: the working directory (saves; maps and media first) and the
/// shipped data folders behind it.
struct GameFiles {
  std::filesystem::path workDir = ".";          ///< the folder of the saves, looked in first for every file
  std::vector<std::filesystem::path> dataDirs;  ///< shipped data folders, in the order they are searched

  /// The default layout: `workDir` first, then the source tree's and the installed data folders.
  static GameFiles standard(const std::filesystem::path& workDir);

  /// A shipped file by name: the working directory's copy if there is one, else the first data
  /// folder that has it; when none has it, the path in the working directory (which won't open).
  std::filesystem::path find(const std::string& name) const;
  /// The same, looking in the data folders' `subdir` ("media", "maps") after the working directory.
  std::filesystem::path find(const std::string& name, const std::string& subdir) const;
  /// Path of save slot n (0..5): "save<n>.tqs" in the working directory.
  std::filesystem::path saveSlot(int n) const;
  /// First existing data folder holding `sub` (e.g. "texts", "pictures"); empty if none.
  std::filesystem::path dataSubdir(const std::string& sub) const;
};

/// Makes `dir` a folder the game can work in, as the default folder is made on first start: it
/// is created, with its parents, when it does not exist. False, with the reason in `why`, when
/// it cannot be created or is something other than a folder.
bool PrepareGameFolder(const std::filesystem::path& dir, std::string* why);

}  // namespace tq
