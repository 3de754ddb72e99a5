#include "audio/resampler.h"

#include <samplerate.h>

#include <algorithm>

namespace tq {

namespace {

// Medium quality: 121 dB of signal to noise (past what 16 bits can hold) and 90% of the band, so
// a 48 kHz file keeps everything up to 19.8 kHz (the fastest converter stops at 17.6 kHz). It
// costs about 1% of a core while a stereo stream plays, on the engine's thread, not the card's.
constexpr int kConverter = SRC_SINC_MEDIUM_QUALITY;

int64_t FramesAt(int64_t frames, int from, int to) { return frames * to / from; }

// How many frames at the new rate the converter holds back at most (what it needs to see past a
// frame before it makes it), measured on silence at these rates, and a little spare.
int64_t HeldBack(int from, int to) {
  int error = 0;
  SRC_STATE* probe = src_new(kConverter, 1, &error);
  if (!probe) return 0;
  const long frames = std::max(256, from / 50);  // 20 ms: several times the filter's reach
  std::vector<float> in(static_cast<size_t>(frames)), out(static_cast<size_t>(FramesAt(frames, from, to) + 16));
  SRC_DATA d{};
  d.data_in = in.data();
  d.input_frames = frames;
  d.data_out = out.data();
  d.output_frames = static_cast<long>(out.size());
  d.src_ratio = static_cast<double>(to) / from;
  src_process(probe, &d);
  src_delete(probe);
  // The made frames trail the exact count by the hold, give or take one for where the block
  // ends between two frames at the new rate.
  return std::max<int64_t>(0, FramesAt(d.input_frames_used, from, to) - d.output_frames_gen) + 2;
}

}  // namespace

void Resampler::Deleter::operator()(SRC_STATE_tag* state) const { src_delete(state); }

Resampler::Resampler(int channels, int fromRate, int toRate)
    : channels_(channels), from_(fromRate > 0 ? fromRate : toRate), to_(toRate) {
  if (!needed()) return;
  if (!src_is_valid_ratio(static_cast<double>(to_) / from_)) return;
  int error = 0;
  state_.reset(src_new(kConverter, channels_, &error));
  if (!state_) return;
  delay_ = HeldBack(from_, to_);
  ready_.assign(static_cast<size_t>(delay_ * channels_), 0.0f);
}

Resampler::~Resampler() = default;
Resampler::Resampler(Resampler&&) noexcept = default;
Resampler& Resampler::operator=(Resampler&&) noexcept = default;

void Resampler::process(const int16_t* in, size_t frames, std::vector<int16_t>& out) {
  const size_t c = static_cast<size_t>(channels_);
  if (!needed()) {
    out.insert(out.end(), in, in + frames * c);
    return;
  }
  if (frames == 0) return;
  framesIn_ += static_cast<int64_t>(frames);
  const int64_t due = FramesAt(framesIn_, from_, to_) - framesOut_;
  if (!state_) {  // a rate the converter refuses (more than 256 times apart): silence, as long as it should be
    out.insert(out.end(), static_cast<size_t>(due) * c, 0);
    framesOut_ += due;
    return;
  }
  inBlock_.resize(frames * c);
  src_short_to_float_array(in, inBlock_.data(), static_cast<int>(frames * c));
  const double ratio = static_cast<double>(to_) / from_;
  outBlock_.resize((static_cast<size_t>(static_cast<double>(frames) * ratio) + 64) * c);
  // All of the block goes in; what the converter can make of it comes out, in as many calls as
  // its own buffer takes.
  long used = 0;
  while (used < static_cast<long>(frames)) {
    SRC_DATA d{};
    d.data_in = inBlock_.data() + static_cast<size_t>(used) * c;
    d.input_frames = static_cast<long>(frames) - used;
    d.data_out = outBlock_.data();
    d.output_frames = static_cast<long>(outBlock_.size() / c);
    d.src_ratio = ratio;
    if (src_process(state_.get(), &d) != 0) break;
    used += d.input_frames_used;
    ready_.insert(ready_.end(), outBlock_.begin(), outBlock_.begin() + d.output_frames_gen * static_cast<long>(c));
    if (d.input_frames_used == 0 && d.output_frames_gen == 0) break;
  }
  // Exactly as many frames as the stream's length so far makes at the new rate.
  const size_t give = std::min(static_cast<size_t>(std::max<int64_t>(due, 0)), ready_.size() / c);
  const size_t at = out.size();
  out.resize(at + give * c);
  src_float_to_short_array(ready_.data(), out.data() + at, static_cast<int>(give * c));
  ready_.erase(ready_.begin(), ready_.begin() + static_cast<long>(give * c));
  framesOut_ += static_cast<int64_t>(give);
}

}  // namespace tq
