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
  virtual ~Voice();
  virtual void play() = 0;
  /// Pause and stop alike: playback halts where it is.
  virtual void halt() = 0;
  virtual void rewind() = 0;
  /// Keeps a stream fed and notices the end; called every few milliseconds.
  virtual void update() = 0;
  int64_t positionMs();
  /// Playing now (or until its end is noticed): the audio thread keeps waking for it.
  bool active() const { return playing_; }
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
  StaticVoice(Mixer& mixer, const DecodedSound& sound);
  void play() override;
  void halt() override;
  void rewind() override;
  void update() override;
};

/// A sound fed a little ahead from a `PcmSource` (music): only a fraction of a second is ever
/// decoded ahead of what is heard.
class StreamVoice final : public Voice {
 public:
  static constexpr size_t kFrames = 4096;   ///< 93 ms at 44.1 kHz, read at a time
  static constexpr int64_t kAhead = 16384;  ///< frames kept queued: ~0.37 s

  StreamVoice(Mixer& mixer, std::unique_ptr<PcmSource> source, int64_t lengthMs);
  void play() override;
  void halt() override;
  void rewind() override;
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
