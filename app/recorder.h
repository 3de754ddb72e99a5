#pragma once

#include <cstdint>
#include <fstream>
#include <functional>
#include <string>

namespace tq {

/// Writes a window session's input as a runner script: each command preceded by the `wait`
/// that brings the virtual clock to the moment it happened. Replaying the file with
/// `tapquest --headless --seed N FILE` reproduces the session.
class Recorder {
 public:
  /// Starts a recording into `path` at game time `start`; `prelude` holds the commands that brought
  /// the game there (a --script), written first so the file replays on its own. False if the file
  /// cannot be written.
  bool open(const std::string& path, uint64_t seed, const std::string& dir, const std::string& prelude = {},
            int64_t start = 0);
  /// Whether a recording is open.
  bool active() const { return out_.is_open(); }
  /// Notes one command that the game handled at game time `now` (ms).
  void note(int64_t now, const std::string& command);
  /// Ends the recording at game time `now` with a final `dump`; the window's own dump of its
  /// final state goes beside it as `<path>.expected.json`, for comparing with a replay.
  void close(int64_t now);
  /// Gives the recorder the window's state dump (the runner's `dump` line).
  void setFinalDump(std::function<std::string()> dump) { finalDump_ = std::move(dump); }

 private:
  void waitUntil(int64_t now);
  std::ofstream out_;
  int64_t last_ = 0;
  std::string path_;
  std::function<std::string()> finalDump_;
};

}  // namespace tq
