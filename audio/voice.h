#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "audio/pcm_source.h"
#include "audio/resampler.h"
#include "audio/sound_file.h"

namespace tq {

class Mixer;
struct Track;

/// One media element as it sounds: a track of the mixer and what feeds it. Audio thread only.
/// Positions follow the media control's rules: "stop" and "pause" both hold the position, "prev"
/// goes back to the start without playing, and a sound that played to its end stays at its
/// length, where "play" does nothing until it is rewound.
class Voice {
 public:
  /// Removes its track from the mixer.
  virtual ~Voice();
  /// Plays from where it stands; nothing while playing or at its end.
  virtual void play() = 0;
  /// Pause and stop alike: playback halts where it is.
  virtual void halt() = 0;
  /// Back to the start, halted ("prev").
  virtual void rewind() = 0;
  /// Keeps a stream fed and notices the end; called every few milliseconds.
  virtual void update() = 0;
  /// Where it stands in ms: below the length until the sound has really ended, then the length.
  int64_t positionMs();
  /// Playing now (or until its end is noticed): the audio thread keeps waking for it.
  bool active() const { return playing_; }
  /// The sound's length in ms.
  int64_t lengthMs() const { return lengthMs_; }
  /// Loudness, 0 (silent) to 1 (as recorded).
  void setGain(float gain);

 protected:
  Voice(Mixer& mixer, int channels, bool whole, int64_t lengthMs);

  Mixer& mixer_;
  Track* track_;
  int64_t lengthMs_;
  bool playing_ = false;
  bool ended_ = false;
};

/// A short sound held whole (the effects).
class StaticVoice final : public Voice {
 public:
  /// A track holding `sound` whole, brought to the mixer's rate.
  StaticVoice(Mixer& mixer, const DecodedSound& sound);
  /// Starts the track, or goes on after a halt.
  void play() override;
  /// Stops the track where it is.
  void halt() override;
  /// Puts the track back to its first frame.
  void rewind() override;
  /// Notices that the track has played to its end.
  void update() override;
};

/// A sound fed a little ahead from a `PcmSource` (music): only a fraction of a second is ever
/// decoded ahead of what is heard.
class StreamVoice final : public Voice {
 public:
  static constexpr size_t kFrames = 4096;   ///< 93 ms at 44.1 kHz, read at a time
  static constexpr int64_t kAhead = 16384;  ///< frames kept queued: ~0.37 s

  /// A track fed from `source`, whose length is `lengthMs`.
  StreamVoice(Mixer& mixer, std::unique_ptr<PcmSource> source, int64_t lengthMs);
  /// Queues the first frames and starts the track; nothing for a source already at its end.
  void play() override;
  /// Stops the track where it is; what is queued stays.
  void halt() override;
  /// Drops what is queued and rewinds the source.
  void rewind() override;
  /// Tops the queue up; the sound ends once the source is drained and every frame played.
  void update() override;

 private:
  /// Tops the queue up to `kAhead` frames; the number of frames queued after it.
  int64_t fill();

  std::unique_ptr<PcmSource> pcm_;
  Resampler resampler_;
  std::vector<int16_t> scratch_;  ///< a block read before resampling (a source at another rate)
  bool drained_ = false;          ///< the source has given its last frame
};

}  // namespace tq
