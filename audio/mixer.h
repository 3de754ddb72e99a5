#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <vector>

namespace tq {

/// One sound as the mixer plays it: its frames (16-bit, interleaved, at the mixer's rate), its
/// loudness and where it stands. Changed only under the mixer's lock.
struct Track {
  int channels = 1;      ///< 1 mono, 2 stereo
  float gain = 1.f;      ///< loudness, 0 silent to 1 as recorded
  bool playing = false;  ///< mixed in now; a paused or unplayed track is not
  /// A sound held whole: its one chunk stays after it is played, for the next play.
  bool whole = false;
  /// A whole sound played to its last frame (it stays at its end until rewound).
  bool ended = false;
  std::deque<std::vector<int16_t>> chunks;  ///< frames queued to play, oldest first
  size_t at = 0;                            ///< the next frame of chunks.front()
  int64_t played = 0;                       ///< frames played since the last rewind

  /// Frames queued and not yet played.
  int64_t waiting() const;
};

/// The game's few sounds added into one stereo stream for the output. The audio thread changes
/// the tracks (under `lock()`); the output's thread pulls mixed frames with `mix`.
class Mixer {
 public:
  /// The rate of every track and of the mixed stream.
  static constexpr int kRate = 44100;

  /// The lock under which the tracks are changed.
  std::mutex& lock() { return mutex_; }
  /// A new silent track; it lives until `remove`. Under the lock.
  Track* add(int channels, bool whole);
  /// Drops a track made by `add`. Under the lock.
  void remove(Track* track);
  /// Fills `frames` stereo frames with every playing track added at its gain; a mono sound is
  /// heard in the middle, as loud on both sides (-4.5 dB each). Takes the lock itself.
  void mix(int16_t* out, size_t frames);

 private:
  std::mutex mutex_;
  std::vector<std::unique_ptr<Track>> tracks_;
  std::vector<float> sum_;
};

}  // namespace tq
