#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tq {

/// What the engine needs to know of a standard MIDI file before playing it: where it ends and
/// how ticks map to time through its tempo changes.
struct MidiTiming {
  struct TempoChange {
    int64_t tick = 0;
    int64_t microsPerQuarter = 500000;
  };
  int format = 0;
  int tracks = 0;
  int ticksPerQuarter = 0;          ///< 0 when the file counts SMPTE frames instead
  double ticksPerSecond = 0;        ///< SMPTE timing only
  int64_t endTick = 0;              ///< the latest event (end-of-track marks included) of any track
  std::vector<TempoChange> tempos;  ///< in tick order; the first at tick 0
  /// How much louder (dB) the tune is to be played with a given soundfont than as written, so that
  /// it keeps its loudness there: the file carries one for each soundfont it was levelled with
  /// besides the one its expression was set for. Read from the game's own sequencer-specific event
  /// (FF 7F, the non-commercial maker 7D) holding "level <soundfont file name> <dB>".
  struct SoundFontLevel {
    std::string soundFont;
    double db = 0;
  };
  std::vector<SoundFontLevel> levels;

  /// Time of a tick in milliseconds.
  double msAt(int64_t tick) const;
  /// The whole file's length in milliseconds.
  double lengthMs() const { return msAt(endTick); }
  /// The level for the soundfont of this file name; 0 dB when the file has none for it.
  double levelDb(const std::string& soundFontFile) const;
};

/// Reads the header and every track of a standard MIDI file; nullopt when it is not one or is
/// cut short (every length is checked against the data).
std::optional<MidiTiming> ReadMidiTiming(const std::vector<uint8_t>& bytes);

}  // namespace tq
