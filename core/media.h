#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace tq {

/// Commands the game sends to a media element.
enum class MediaCommand { Open, Prev, Play, Pause, Stop };

/// Name of a command as the media log and the runner show it: "open", "prev", ...
const char* MediaCommandName(MediaCommand c);

constexpr int kMediaCount = 23;

/// What the game reads of a media file into memory at most. The shipped tunes are 5 to 25 kB and
/// no General MIDI tune of a game comes near a megabyte; a file beyond these is no media of ours
/// and stays silent (or unshown) rather than fill the memory.
constexpr uint64_t kMaxMidiFileBytes = uint64_t{2} << 20;
/// The intro's animated picture: the shipped one is under 1 MB.
constexpr uint64_t kMaxIntroPictureBytes = uint64_t{32} << 20;
/// A sound decoded whole into memory (the effects): at most this many samples, 10 s of 48 kHz
/// stereo; a longer one is streamed like the music.
constexpr uint64_t kMaxWholeSoundSamples = uint64_t{10} * 48000 * 2;

/// The files bound to media elements 0..22, in element order.
constexpr std::array<const char*, kMediaCount> kMediaFiles = {
    "coins1.wav",  "fanfare_x.wav", "punch1.wav",     "punch2.wav",     "punch3.wav",  "attack.wav",
    "fanfare.wav", "walka1.mid",    "walka2.mid",     "ziemia1.mid",    "ziemia2.mid", "podziemia.mid",
    "blok1.wav",   "blok2.wav",     "przegrana1.wav", "przegrana2.wav", "zakup.wav",   "eliksir.wav",
    "paraliz.wav", "kula.wav",      "Intro.mp3",      "Outro.mp3",      "gong.wav"};

/// The 23 media elements. The core only sends commands and reads position and length;
/// an implementation never blocks the caller.
class Media {
 public:
  virtual ~Media() = default;
  /// Binds element `element` to a file (a full path); "open" then loads it.
  virtual void setFile(int element, const std::string& path) = 0;
  /// Opens, plays, pauses, stops or rewinds element `element`; returns at once.
  virtual void send(int element, MediaCommand cmd) = 0;
  /// Current position and total length of an opened element, in milliseconds (0 if unopened).
  virtual int64_t position(int element) const = 0;
  /// Total length of an opened element in milliseconds (0 if unopened).
  virtual int64_t length(int element) const = 0;
  /// Loudness of an element's playback from 0 (silent) to 1 (as recorded); every element starts at 1.
  virtual void setVolume(int element, double gain) {
    (void)element;
    (void)gain;
  }
};

}  // namespace tq
