/*
 * Writes a window session as a replayable script. open writes a header with the replay command and
 * any prelude; note appends each command after a wait for the time since the last line; close ends
 * with dump and writes the expected state beside it. last_ is the game time already covered, so
 * the waits sum to the session's length.
 */
#include "app/recorder.h"

namespace tq {

bool Recorder::open(const std::string& path, uint64_t seed, const std::string& dir, const std::string& prelude,
                    int64_t start) {
  path_ = path;
  out_.open(path, std::ios::binary | std::ios::trunc);
  if (!out_) return false;
  out_ << "# Tapquest RPG session recording\n"
       << "# replay: tapquest --headless --seed " << seed << " --dir " << dir << " " << path << "\n";
  if (!prelude.empty()) {
    out_ << "# the script the window started from\n" << prelude;
    if (prelude.back() != '\n') out_ << "\n";
    out_ << "# the session\n";
  }
  last_ = start;
  out_.flush();
  return true;
}

void Recorder::waitUntil(int64_t now) {
  // A time not after last_ writes no wait: with last_ at 1000 and now at 1250, it writes "wait
  // 250".
  if (now > last_) {
    out_ << "wait " << (now - last_) << "\n";
    last_ = now;
  }
}

void Recorder::note(int64_t now, const std::string& command) {
  if (!active()) return;
  waitUntil(now);
  out_ << command << "\n";
  // Each command is flushed, so the file keeps every command up to an abrupt end.
  out_.flush();
}

void Recorder::close(int64_t now) {
  if (!active()) return;
  waitUntil(now);
  out_ << "dump\n";
  out_.close();
  // The expected state is written only when a dump was given, after the script itself is closed.
  if (finalDump_) {
    std::ofstream expected(path_ + ".expected.json", std::ios::binary | std::ios::trunc);
    expected << finalDump_() << "\n";
  }
}

}  // namespace tq
