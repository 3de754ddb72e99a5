#pragma once

#include <unistd.h>

#include <filesystem>
#include <string>
#include <system_error>

namespace tq {

/// A fresh folder under the system's temporary one, made at once and removed with all it holds
/// when the test is over.
struct TempFolder {
  explicit TempFolder(const std::string& prefix = "tapquest-test") : path(next(prefix)) {
    std::filesystem::create_directories(path);
  }
  ~TempFolder() {
    std::error_code ec;
    std::filesystem::remove_all(path, ec);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::filesystem::path path;

 private:
  static std::filesystem::path next(const std::string& prefix) {
    static int counter = 0;
    return std::filesystem::temp_directory_path() /
           (prefix + "-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
  }
};

}  // namespace tq
