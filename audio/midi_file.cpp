#include "audio/midi_file.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

namespace tq {

namespace {

/// A bounds-checked reader: every overrun sets `bad` and yields zeros.
struct Reader {
  const uint8_t* p;
  size_t size;
  size_t at = 0;
  bool bad = false;

  bool has(size_t n) const { return !bad && n <= size - at; }
  uint8_t u8() {
    if (!has(1)) return bad = true, 0;
    return p[at++];
  }
  uint32_t be(int n) {
    uint32_t v = 0;
    for (int i = 0; i < n; ++i) v = v << 8 | u8();
    return v;
  }
  /// A variable-length quantity: at most four bytes, as the format allows.
  uint32_t vlq() {
    uint32_t v = 0;
    for (int i = 0; i < 4; ++i) {
      const uint8_t b = u8();
      v = v << 7 | (b & 0x7F);
      if (!(b & 0x80)) return v;
    }
    bad = true;
    return 0;
  }
  void skip(size_t n) {
    if (!has(n))
      bad = true;
    else
      at += n;
  }
};

/// Bytes of data after the status byte of a channel message.
int ChannelDataBytes(uint8_t status) {
  const uint8_t kind = status & 0xF0;
  return kind == 0xC0 || kind == 0xD0 ? 1 : 2;
}

/// The game's level event: "level <soundfont> <dB>" after the maker 7D. Anything else, or a level
/// beyond what any soundfont needs (+-40 dB), is ignored.
void ReadLevel(const uint8_t* data, size_t len, MidiTiming& out) {
  const std::string text(reinterpret_cast<const char*>(data), len);
  const std::string head = std::string(1, '\x7D') + "level ";
  if (text.compare(0, head.size(), head) != 0) return;
  const size_t space = text.rfind(' ');
  if (space <= head.size()) return;
  const std::string number = text.substr(space + 1);
  char* end = nullptr;
  const double db = std::strtod(number.c_str(), &end);
  if (number.empty() || end != number.c_str() + number.size() || !std::isfinite(db) || std::fabs(db) > 40) return;
  out.levels.push_back({text.substr(head.size(), space - head.size()), db});
}

bool ReadTrack(Reader r, MidiTiming& out) {
  int64_t tick = 0;
  uint8_t running = 0;
  while (r.at < r.size) {
    tick += r.vlq();
    uint8_t status = r.u8();
    if (r.bad) return false;
    if (status == 0xFF) {
      const uint8_t type = r.u8();
      const uint32_t len = r.vlq();
      if (!r.has(len)) return false;
      if (type == 0x51 && len == 3) {
        const int64_t us = static_cast<int64_t>(r.p[r.at]) << 16 | r.p[r.at + 1] << 8 | r.p[r.at + 2];
        if (us > 0) out.tempos.push_back({tick, us});
      } else if (type == 0x7F) {
        ReadLevel(r.p + r.at, len, out);
      }
      r.skip(len);
      out.endTick = std::max(out.endTick, tick);
      if (type == 0x2F) return true;  // end of track
      continue;
    }
    if (status == 0xF0 || status == 0xF7) {
      r.skip(r.vlq());
      if (r.bad) return false;
      out.endTick = std::max(out.endTick, tick);
      continue;
    }
    if (status < 0x80) {  // running status: this byte is already data
      if (running == 0) return false;
      --r.at;
      status = running;
    } else if (status >= 0xF0) {
      return false;  // system messages other than sysex do not belong in a file
    }
    running = status;
    r.skip(ChannelDataBytes(status));
    if (r.bad) return false;
    out.endTick = std::max(out.endTick, tick);
  }
  return true;  // a track without its end mark ends with its data
}

}  // namespace

double MidiTiming::msAt(int64_t tick) const {
  if (ticksPerQuarter <= 0) return ticksPerSecond > 0 ? tick * 1000.0 / ticksPerSecond : 0.0;
  double ms = 0;
  int64_t fromTick = 0;
  int64_t us = 500000;  // 120 beats a minute until a tempo is set
  for (const TempoChange& t : tempos) {
    if (t.tick >= tick) break;
    ms += static_cast<double>(t.tick - fromTick) * us / ticksPerQuarter / 1000.0;
    fromTick = t.tick;
    us = t.microsPerQuarter;
  }
  return ms + static_cast<double>(tick - fromTick) * us / ticksPerQuarter / 1000.0;
}

double MidiTiming::levelDb(const std::string& soundFontFile) const {
  for (const SoundFontLevel& l : levels)
    if (l.soundFont == soundFontFile) return l.db;
  return 0;
}

std::optional<MidiTiming> ReadMidiTiming(const std::vector<uint8_t>& bytes) {
  Reader r{bytes.data(), bytes.size()};
  if (r.be(4) != 0x4D546864 /* MThd */) return std::nullopt;
  const uint32_t headerLen = r.be(4);
  if (headerLen < 6 || !r.has(headerLen)) return std::nullopt;
  MidiTiming t;
  t.format = static_cast<int>(r.be(2));
  t.tracks = static_cast<int>(r.be(2));
  const uint16_t division = static_cast<uint16_t>(r.be(2));
  r.skip(headerLen - 6);
  if (r.bad || t.format > 2 || t.tracks == 0 || division == 0) return std::nullopt;
  if (division & 0x8000) {
    const int fps = -static_cast<int8_t>(division >> 8);
    const int perFrame = division & 0xFF;
    if (fps <= 0 || perFrame == 0) return std::nullopt;
    t.ticksPerSecond = (fps == 29 ? 29.97 : fps) * perFrame;
  } else {
    t.ticksPerQuarter = division;
  }
  int found = 0;
  while (found < t.tracks && r.has(8)) {
    const uint32_t id = r.be(4);
    const uint32_t len = r.be(4);
    if (!r.has(len)) return std::nullopt;
    if (id == 0x4D54726B /* MTrk */) {
      if (!ReadTrack(Reader{r.p + r.at, len}, t)) return std::nullopt;
      ++found;
    }
    r.skip(len);  // unknown chunks are skipped, as the format asks
  }
  if (found < t.tracks) return std::nullopt;
  std::stable_sort(t.tempos.begin(), t.tempos.end(),
                   [](const MidiTiming::TempoChange& a, const MidiTiming::TempoChange& b) { return a.tick < b.tick; });
  // Until its first tempo a file runs at 120 beats a minute: say so, so that the list starts at tick 0.
  if (t.tempos.empty() || t.tempos.front().tick > 0) t.tempos.insert(t.tempos.begin(), MidiTiming::TempoChange{});
  return t;
}

}  // namespace tq
