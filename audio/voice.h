#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "audio/pcm_source.h"
#include "audio/sound_file.h"

namespace tq {

/// One media element as it sounds: an OpenAL source and what feeds it. Audio thread only.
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
  virtual int64_t positionMs() = 0;
  /// Playing now (or until its end is noticed): the audio thread keeps waking for it.
  virtual bool active() const = 0;
  int64_t lengthMs() const { return lengthMs_; }
  /// Loudness, 0 (silent) to 1 (as recorded).
  void setGain(float gain);

 protected:
  Voice(int64_t lengthMs);
  /// The source's OpenAL state (AL_PLAYING, AL_PAUSED, ...).
  int state() const;
  /// Below the length until the sound has really ended.
  int64_t clampBeforeEnd(int64_t ms) const;

  unsigned source_ = 0;
  int64_t lengthMs_;
};

/// A short sound held whole in one OpenAL buffer (the effects).
class StaticVoice final : public Voice {
 public:
  explicit StaticVoice(const DecodedSound& sound);
  ~StaticVoice() override;
  void play() override;
  void halt() override;
  void rewind() override;
  void update() override;
  int64_t positionMs() override;
  bool active() const override { return playing_; }

 private:
  void noticeEnd();
  unsigned buffer_ = 0;
  int rate_;
  bool playing_ = false;
  bool ended_ = false;
};

/// A sound fed through a short queue of OpenAL buffers refilled from a `PcmSource` (music):
/// only a fraction of a second is ever decoded ahead.
class StreamVoice final : public Voice {
 public:
  static constexpr int kBuffers = 4;
  static constexpr size_t kFrames = 4096;  ///< 93 ms at 44.1 kHz: the queue holds ~0.37 s

  StreamVoice(std::unique_ptr<PcmSource> source, int64_t lengthMs);
  ~StreamVoice() override;
  void play() override;
  void halt() override;
  void rewind() override;
  void update() override;
  int64_t positionMs() override;
  bool active() const override { return playing_; }

 private:
  /// Queues up to `count` more buffers from the source.
  void fill(int count);
  void unqueueProcessed();
  int queued() const;

  std::unique_ptr<PcmSource> pcm_;
  std::array<unsigned, kBuffers> buffers_{};
  std::array<size_t, kBuffers> framesIn_{};  ///< frames in each buffer while it is queued
  std::vector<unsigned> free_;
  std::vector<int16_t> scratch_;
  int64_t framesDone_ = 0;  ///< frames of the buffers already played and taken back
  bool playing_ = false;
  bool drained_ = false;  ///< the source has given its last frame
  bool ended_ = false;
};

}  // namespace tq
