#include "audio/mixer.h"

#include <algorithm>
#include <cmath>

namespace tq {

namespace {

/// A mono sound (every effect) in the middle of the stereo pair: 4.5 dB down on each side, the
/// level the effects and the music were balanced at (the music 2.6 dB under the effects' middle).
constexpr float kMiddle = 0.5957f;

}  // namespace

int64_t Track::waiting() const {
  size_t samples = 0;
  for (const auto& chunk : chunks) samples += chunk.size();
  return static_cast<int64_t>(samples / static_cast<size_t>(channels)) - static_cast<int64_t>(at);
}

Track* Mixer::add(int channels, bool whole) {
  auto t = std::make_unique<Track>();
  t->channels = channels == 2 ? 2 : 1;
  t->whole = whole;
  tracks_.push_back(std::move(t));
  return tracks_.back().get();
}

void Mixer::remove(Track* track) {
  tracks_.erase(std::remove_if(tracks_.begin(), tracks_.end(), [track](const auto& t) { return t.get() == track; }),
                tracks_.end());
}

void Mixer::mix(int16_t* out, size_t frames) {
  sum_.assign(frames * 2, 0.f);
  {
    std::lock_guard guard(mutex_);
    for (const auto& owned : tracks_) {
      Track& t = *owned;
      size_t i = 0;
      while (t.playing && i < frames && !t.chunks.empty()) {
        const std::vector<int16_t>& chunk = t.chunks.front();
        const size_t inChunk = chunk.size() / static_cast<size_t>(t.channels);
        const size_t n = std::min(frames - i, inChunk - t.at);
        const int16_t* p = chunk.data() + t.at * static_cast<size_t>(t.channels);
        float* s = sum_.data() + i * 2;
        if (t.channels == 1) {
          const float g = t.gain * kMiddle;
          for (size_t k = 0; k < n; ++k) {
            const float v = g * static_cast<float>(p[k]);
            s[2 * k] += v;
            s[2 * k + 1] += v;
          }
        } else {
          for (size_t k = 0; k < 2 * n; ++k) s[k] += t.gain * static_cast<float>(p[k]);
        }
        i += n;
        t.at += n;
        t.played += static_cast<int64_t>(n);
        if (t.at < inChunk) continue;
        if (t.whole) {
          t.playing = false;
          t.ended = true;
        } else {
          t.chunks.pop_front();  // a stream's played chunk goes; the next one follows without a gap
          t.at = 0;
        }
      }
    }
  }
  for (size_t k = 0; k < frames * 2; ++k)
    out[k] = static_cast<int16_t>(std::clamp(std::lround(sum_[k]), -32768L, 32767L));
}

}  // namespace tq
