// Fuzzes the runner's script parser and every command it reaches: any text, run as a script on a
// fresh game, must end in exit status 0 or 2 without a crash, a hang or undefined behaviour.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include "core/game.h"
#include "core/logging_media.h"
#include "core/startup.h"
#include "headless/runner.h"

namespace {

// Lines that are valid but only slow, not interesting: whole playthroughs and very long waits.
bool tooSlow(const std::string& line) {
  if (line.rfind("autoplay", 0) == 0 || line.rfind("autofight", 0) == 0) return true;
  if (line.rfind("wait", 0) == 0 && line.size() > 10) return true;  // more than 99999 ms
  return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > 4096) return 0;
  std::string text(reinterpret_cast<const char*>(data), size);
  std::istringstream lines(text);
  std::string kept, line;
  while (std::getline(lines, line))
    if (!tooSlow(line)) kept += line + "\n";

  tq::LoggingMedia media;
  tq::Game game(media, tq::GameFiles::standard("/nonexistent-fuzz-dir"));
  media.setClock([&game] { return game.timers.now(); });
  tq::StartUp(game, 1);
  std::ostringstream out, err;
  tq::Runner runner(game, media, out);
  std::istringstream in(kept);
  const int rc = runner.run(in, err);
  if (rc != 0 && rc != 2) __builtin_trap();
  return 0;
}
