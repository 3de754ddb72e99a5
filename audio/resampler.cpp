#include "audio/resampler.h"

#include <cmath>

namespace tq {

Resampler::Resampler(int channels, int fromRate, int toRate)
    : channels_(channels), from_(fromRate > 0 ? fromRate : toRate), to_(toRate), last_(static_cast<size_t>(channels)) {}

void Resampler::process(const int16_t* in, size_t frames, std::vector<int16_t>& out) {
  const size_t c = static_cast<size_t>(channels_);
  if (!needed()) {
    out.insert(out.end(), in, in + frames * c);
    return;
  }
  if (frames == 0) return;
  const double step = static_cast<double>(from_) / to_;
  auto at = [&](long i, size_t ch) { return i < 0 ? last_[ch] : in[static_cast<size_t>(i) * c + ch]; };
  const double end = static_cast<double>(frames) - 1;
  for (; pos_ <= end; pos_ += step) {
    const long i = static_cast<long>(std::floor(pos_));
    const double f = pos_ - static_cast<double>(i);
    for (size_t ch = 0; ch < c; ++ch) {
      const double a = at(i, ch);
      const double b = f > 0 ? at(i + 1, ch) : a;
      out.push_back(static_cast<int16_t>(std::lround(a + (b - a) * f)));
    }
  }
  pos_ -= static_cast<double>(frames);
  for (size_t ch = 0; ch < c; ++ch) last_[ch] = in[(frames - 1) * c + ch];
}

}  // namespace tq
