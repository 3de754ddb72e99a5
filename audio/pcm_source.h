#pragma once

#include <cstddef>
#include <cstdint>

namespace tq {

/// A stream of 16-bit interleaved samples that the engine pulls buffer by buffer (music).
/// Used only by the audio thread once handed over.
class PcmSource {
 public:
  virtual ~PcmSource() = default;
  /// 1 mono, 2 stereo.
  virtual int channels() const = 0;
  /// Frames per second.
  virtual int rate() const = 0;
  /// Fills up to `frames` frames; fewer (0 at the end) when the stream runs out.
  virtual size_t read(int16_t* out, size_t frames) = 0;
  /// Back to the first frame; false when the stream cannot go back.
  virtual bool rewind() = 0;
  /// Called when the stream is rewound or has ended and will not be read for a while: a source
  /// may give back what it holds (a synthesiser) until it is read again.
  virtual void idle() {}
};

}  // namespace tq
