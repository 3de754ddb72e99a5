#pragma once

#include <cstdint>
#include <vector>

namespace tq {

/// Bytes of a standard MIDI file being written by a test.
using MidiBytes = std::vector<uint8_t>;

/// Appends `v` as `n` big-endian bytes (the chunks' lengths, the header's fields).
inline void AppendBigEndian(MidiBytes& b, uint32_t v, int n) {
  for (int i = n - 1; i >= 0; --i) b.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

/// Appends `v` as a variable-length quantity (the events' delta times and lengths).
inline void AppendVariableLength(MidiBytes& b, uint32_t v) {
  MidiBytes rev{static_cast<uint8_t>(v & 0x7F)};
  while (v >>= 7) rev.push_back(static_cast<uint8_t>(0x80 | (v & 0x7F)));
  b.insert(b.end(), rev.rbegin(), rev.rend());
}

}  // namespace tq
