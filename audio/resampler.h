#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

struct SRC_STATE_tag;

namespace tq {

/// Brings 16-bit interleaved frames of any rate to the mixer's, block after block of one stream,
/// through libsamplerate's band-limited (sinc) converter (the game's own sounds are all at the
/// mixer's rate already and pass through untouched; a player's own file may not be).
///
/// Lengths are exact: after blocks of N frames in all, exactly N * toRate / fromRate frames
/// (rounded down) have come out, whatever the blocks' sizes. The converter needs a few frames
/// past the one it makes, so the stream comes out `delayFrames()` frames late (a millisecond or
/// two, silence before it) and the same span at its very end stays in the filter.
class Resampler {
 public:
  /// A converter of `channels`-channel frames from `fromRate` to `toRate`; none is made when they are equal.
  Resampler(int channels, int fromRate, int toRate);
  /// Frees the converter.
  ~Resampler();
  /// Takes over the other's converter and the frames it holds back.
  Resampler(Resampler&&) noexcept;
  /// Frees this converter and takes over the other's, with its held-back frames.
  Resampler& operator=(Resampler&&) noexcept;
  /// Whether the rates differ, so frames must be converted.
  bool needed() const { return from_ != to_; }
  /// Appends the frames of `in` (the stream's next block) at the new rate to `out`.
  void process(const int16_t* in, size_t frames, std::vector<int16_t>& out);
  /// Frames at the new rate of silence put before the stream; 0 where no resampling is needed.
  int64_t delayFrames() const { return delay_; }

 private:
  struct Deleter {
    void operator()(SRC_STATE_tag* state) const;
  };

  int channels_;
  int from_, to_;
  std::unique_ptr<SRC_STATE_tag, Deleter> state_;
  int64_t delay_ = 0;
  int64_t framesIn_ = 0;         ///< frames given so far, at the source's rate
  int64_t framesOut_ = 0;        ///< frames handed out so far, at the new rate
  std::vector<float> ready_;     ///< samples converted, not yet handed out (the delay's worth)
  std::vector<float> inBlock_;   ///< a block as floats, for the converter
  std::vector<float> outBlock_;  ///< what the converter gave for it
};

}  // namespace tq
