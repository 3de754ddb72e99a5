#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace tq {

/// Brings 16-bit interleaved frames of any rate to the mixer's, block after block of one stream,
/// by straight-line interpolation between neighbouring frames (the game's own sounds are all at
/// the mixer's rate already; a player's own file may not be).
class Resampler {
 public:
  Resampler(int channels, int fromRate, int toRate);
  bool needed() const { return from_ != to_; }
  /// Appends the frames of `in` (the stream's next block) at the new rate to `out`.
  void process(const int16_t* in, size_t frames, std::vector<int16_t>& out);

 private:
  int channels_;
  int from_, to_;
  double pos_ = 0;             ///< where the next frame falls, in input frames from the block's start
  std::vector<int16_t> last_;  ///< the previous block's last frame (position -1)
};

}  // namespace tq
