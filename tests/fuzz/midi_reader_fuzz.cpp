// Any bytes as a MIDI tune: the reader must refuse them or give a timing that holds together (one
// kind of clock, tempos in tick order from tick 0, times that are finite and never run backwards,
// levels within +-40 dB), and that timing written back as a plain one-track file must read the same.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "audio/midi_file.h"
#include "tests/support/midi_bytes.h"

namespace {

using Bytes = tq::MidiBytes;

// The timing as a format 0 file with the given division: its levels, its tempos and its end mark.
Bytes WriteBack(const tq::MidiTiming& t, uint8_t divisionHigh, uint8_t divisionLow) {
  Bytes track;
  int64_t at = 0;
  auto meta = [&](int64_t tick, uint8_t type, const std::string& data) {
    constexpr int64_t kLongestDelta = 0x0FFFFFFF;  // four bytes of seven bits
    for (; tick - at > kLongestDelta; at += kLongestDelta) {
      tq::AppendVariableLength(track, kLongestDelta);
      track.insert(track.end(), {0xFF, 0x01, 0x00});  // an empty text event bridges the gap
    }
    tq::AppendVariableLength(track, static_cast<uint32_t>(tick - at));
    at = tick;
    track.insert(track.end(), {0xFF, type});
    tq::AppendVariableLength(track, static_cast<uint32_t>(data.size()));
    track.insert(track.end(), data.begin(), data.end());
  };
  for (const auto& l : t.levels) {
    char db[40];
    std::snprintf(db, sizeof db, "%.17g", l.db);
    meta(0, 0x7F, std::string(1, '\x7D') + "level " + l.soundFont + " " + db);
  }
  for (const auto& tempo : t.tempos) {
    const auto us = static_cast<uint32_t>(tempo.microsPerQuarter);
    meta(tempo.tick, 0x51, {static_cast<char>(us >> 16), static_cast<char>(us >> 8), static_cast<char>(us)});
  }
  meta(t.endTick, 0x2F, "");
  Bytes file{'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 0, 0, 1, divisionHigh, divisionLow, 'M', 'T', 'r', 'k'};
  tq::AppendBigEndian(file, static_cast<uint32_t>(track.size()), 4);
  file.insert(file.end(), track.begin(), track.end());
  return file;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const Bytes bytes(data, data + size);
  const auto t = tq::ReadMidiTiming(bytes);
  if (!t) return 0;

  if (t->format < 0 || t->format > 2 || t->tracks < 1 || t->endTick < 0) __builtin_trap();
  const bool beats = t->ticksPerQuarter > 0, frames = t->ticksPerSecond > 0;
  if (beats == frames || t->ticksPerQuarter < 0 || !std::isfinite(t->ticksPerSecond)) __builtin_trap();

  if (t->tempos.empty() || t->tempos.front().tick != 0) __builtin_trap();
  for (size_t i = 0; i < t->tempos.size(); ++i) {
    const auto& tempo = t->tempos[i];
    if (tempo.microsPerQuarter <= 0 || tempo.microsPerQuarter > 0xFFFFFF || tempo.tick > t->endTick) __builtin_trap();
    if (i > 0 && tempo.tick < t->tempos[i - 1].tick) __builtin_trap();
  }

  // Time never runs backwards: at the start, around the first tempo changes, along the way, at the end.
  std::vector<int64_t> ticks{0, t->endTick};
  for (int k = 1; k < 8; ++k) ticks.push_back(t->endTick / 8 * k);
  for (size_t i = 0; i < std::min<size_t>(t->tempos.size(), 32); ++i)
    for (int64_t d : {-1, 0, 1}) ticks.push_back(std::clamp<int64_t>(t->tempos[i].tick + d, 0, t->endTick));
  std::sort(ticks.begin(), ticks.end());
  if (t->msAt(0) != 0) __builtin_trap();
  double before = 0;
  for (int64_t tick : ticks) {
    const double ms = t->msAt(tick);
    if (!std::isfinite(ms) || ms < before) __builtin_trap();
    before = ms;
  }
  const double length = t->lengthMs();
  if (!std::isfinite(length) || length < 0 || length != before) __builtin_trap();

  for (const auto& l : t->levels) {
    if (l.soundFont.empty() || !std::isfinite(l.db) || std::fabs(l.db) > 40) __builtin_trap();
    if (!std::isfinite(t->levelDb(l.soundFont))) __builtin_trap();
  }
  if (t->levelDb("") != 0 || !std::isfinite(t->levelDb("FluidR3_GM.sf2"))) __builtin_trap();

  const auto again = tq::ReadMidiTiming(WriteBack(*t, data[12], data[13]));
  if (!again || again->ticksPerQuarter != t->ticksPerQuarter || again->ticksPerSecond != t->ticksPerSecond ||
      again->endTick != t->endTick || again->tempos.size() != t->tempos.size() ||
      again->levels.size() != t->levels.size() || again->lengthMs() != length)
    __builtin_trap();
  for (size_t i = 0; i < t->tempos.size(); ++i)
    if (again->tempos[i].tick != t->tempos[i].tick ||
        again->tempos[i].microsPerQuarter != t->tempos[i].microsPerQuarter)
      __builtin_trap();
  for (size_t i = 0; i < t->levels.size(); ++i)
    if (again->levels[i].soundFont != t->levels[i].soundFont || again->levels[i].db != t->levels[i].db)
      __builtin_trap();
  return 0;
}
