// Any bytes as a chapter map: refused or read as 660 codes 0..22, and the codes read back the same
// when written one per line.
#include <cstddef>
#include <cstdint>
#include <string>

#include "world/map_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  const auto map = tq::ParseMapText(text);
  if (!map) return 0;
  std::string lines;
  for (int16_t code : *map) {
    if (code < 0 || code >= tq::kTileCodeCount) __builtin_trap();
    lines += std::to_string(code) + "\r\n";
  }
  const auto again = tq::ParseMapText(lines);
  if (!again || *again != *map) __builtin_trap();
  return 0;
}
