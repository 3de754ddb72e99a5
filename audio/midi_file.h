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
    int64_t tick = 0;                   ///< where the new tempo starts
    int64_t microsPerQuarter = 500000;  ///< the tempo: microseconds per quarter note
  };
  int format = 0;                   ///< the file's format: 0 one track, 1 tracks played together
  int tracks = 0;                   ///< how many tracks the header announces
  int ticksPerQuarter = 0;          ///< 0 when the file counts SMPTE frames instead
  double ticksPerSecond = 0;        ///< SMPTE timing only
  int64_t endTick = 0;              ///< the latest event (end-of-track marks included) of any track
  std::vector<TempoChange> tempos;  ///< in tick order; the first at tick 0
  /// How much louder (dB) the tune is to be played with a given soundfont than as written, so that
  /// it keeps its loudness there: the file carries one for each soundfont it was levelled with
  /// besides the one its expression was set for. Read from the game's own sequencer-specific event
  /// (FF 7F, the non-commercial maker 7D) holding "level <soundfont file name> <dB>".
  struct SoundFontLevel {
    std::string soundFont;  ///< the soundfont's file name, "FluidR3_GM.sf2"
    double db = 0;          ///< how much louder to play the tune with it
  };
  std::vector<SoundFontLevel> levels;  ///< the levels the file carries, in file order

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
