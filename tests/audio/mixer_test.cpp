// The mixer and the resampler on hand-made frames: what reaches the card from one or more tracks.
#ifdef TQ_HAVE_AUDIO
#include "audio/mixer.h"

#include <gtest/gtest.h>

#include <cmath>

#include "audio/resampler.h"

namespace tq {

TEST(Mixer, AddsTracksAtTheirGainAndKeepsTheRules) {
  struct Case {
    const char* what;
    int channels;
    bool whole;
    float gain;
    std::vector<std::vector<int16_t>> chunks;
    size_t frames;              ///< mixed in one call
    std::vector<int16_t> left;  ///< expected, frame by frame
    std::vector<int16_t> right;
    bool playingAfter;
    int copies = 1;  ///< the same sound on this many playing tracks; a second, idle one besides
  } cases[] = {
      {"a mono sound is in the middle, 4.5 dB down a side",
       1,
       true,
       1.f,
       {{10000, -10000}},
       2,
       {5957, -5957},
       {5957, -5957},
       false},
      {"a whole sound ends and leaves silence after it", 1, true, 1.f, {{1000}}, 3, {596, 0, 0}, {596, 0, 0}, false},
      {"a stereo stream's chunks follow without a gap",
       2,
       false,
       0.5f,
       {{100, 200}, {300, 400, 500, 600}},
       3,
       {50, 150, 250},
       {100, 200, 300},
       true},
      {"a sum beyond full scale is held at full scale",
       2,
       false,
       1.f,
       {{32767, -32768, 32767, -32768}},
       2,
       {32767, 32767},
       {-32768, -32768},
       true,
       2},
  };
  for (const Case& c : cases) {
    Mixer m;
    Track* t = m.add(c.channels, c.whole);
    Track* again = m.add(c.channels, c.whole);  // plays only where the case has two copies
    for (Track* each : {t, again}) {
      each->gain = c.gain;
      each->playing = each == t || c.copies == 2;
      for (const auto& chunk : c.chunks) each->chunks.push_back(chunk);
    }
    std::vector<int16_t> out(c.frames * 2);
    m.mix(out.data(), c.frames);
    for (size_t i = 0; i < c.frames; ++i) {
      EXPECT_EQ(out[2 * i], c.left[i]) << c.what << " frame " << i;
      EXPECT_EQ(out[2 * i + 1], c.right[i]) << c.what << " frame " << i;
    }
    EXPECT_EQ(t->playing, c.playingAfter) << c.what;
    EXPECT_EQ(t->ended, c.whole) << c.what;
    EXPECT_EQ(t->played, static_cast<int64_t>(std::min(c.frames, c.whole ? c.chunks[0].size() / c.channels : c.frames)))
        << c.what;
    if (!c.whole) {
      size_t queued = 0;
      for (const auto& chunk : c.chunks) queued += chunk.size();
      EXPECT_EQ(t->waiting() + t->played, static_cast<int64_t>(queued) / c.channels) << c.what;
    }
  }
}

TEST(Resampler, KeepsTheLengthAcrossBlocks) {
  // A ramp at 22.05 kHz in blocks of odd sizes comes out at 44.1 kHz twice as long. (What the
  // frames hold is the sine tests' business below.)
  Resampler r(1, 22050, 44100);
  std::vector<int16_t> in(1000), out;
  for (size_t i = 0; i < in.size(); ++i) in[i] = static_cast<int16_t>(i * 20);
  for (size_t at = 0, block = 7; at < in.size(); at += block, block = block * 3 % 97 + 1)
    r.process(in.data() + at, std::min(block, in.size() - at), out);
  ASSERT_NEAR(static_cast<double>(out.size()), 2.0 * in.size(), 2.0);
  Resampler same(2, 44100, 44100);
  std::vector<int16_t> copy;
  same.process(in.data(), in.size() / 2, copy);
  EXPECT_EQ(copy, in);
  // A rate too far from the mixer's for the converter (more than 256 times) still takes its
  // length, in silence.
  Resampler far(1, 100, 44100);
  std::vector<int16_t> quiet;
  far.process(in.data(), 50, quiet);
  EXPECT_EQ(quiet, std::vector<int16_t>(22050, 0));
}

namespace {

constexpr double kPi = 3.14159265358979323846;

// `seconds` of a sum of sines (frequency, amplitude as a fraction of full scale) per channel.
std::vector<int16_t> Sines(int rate, double seconds,
                           const std::vector<std::vector<std::pair<double, double>>>& channels) {
  const size_t frames = static_cast<size_t>(rate * seconds), c = channels.size();
  std::vector<int16_t> out(frames * c);
  for (size_t i = 0; i < frames; ++i)
    for (size_t ch = 0; ch < c; ++ch) {
      double v = 0;
      for (const auto& [hz, level] : channels[ch]) v += level * std::sin(2 * kPi * hz * static_cast<double>(i) / rate);
      out[i * c + ch] = static_cast<int16_t>(std::lround(v * 32767));
    }
  return out;
}

// Fed in blocks of changing odd sizes, as a stream is.
std::vector<int16_t> InBlocks(Resampler& r, const std::vector<int16_t>& in, size_t channels) {
  std::vector<int16_t> out;
  const size_t frames = in.size() / channels;
  for (size_t at = 0, block = 7; at < frames; at += block, block = block * 7 % 4099 + 1)
    r.process(in.data() + at * channels, std::min(block, frames - at), out);
  return out;
}

struct Tone {
  double hz;      ///< the frequency found
  double level;   ///< its amplitude, as a fraction of full scale
  double restDb;  ///< everything else (aliases, images, noise) against the tone, in dB
};

// The sine that best fits channel `ch` of `frames` from `first` on, near `hz`: its frequency
// refined by least squares around `hz`, its level, and what is left over beside it.
Tone Measure(const std::vector<int16_t>& s, size_t channels, size_t ch, size_t first, size_t count, int rate,
             double hz) {
  auto fit = [&](double f, double& a, double& b) {  // least squares of a sin + b cos, residual power
    double ss = 0, cc = 0, sc = 0, ys = 0, yc = 0;
    for (size_t i = 0; i < count; ++i) {
      const double t = 2 * kPi * f * static_cast<double>(i) / rate, y = s[(first + i) * channels + ch] / 32767.0;
      const double sn = std::sin(t), cs = std::cos(t);
      ss += sn * sn, cc += cs * cs, sc += sn * cs, ys += y * sn, yc += y * cs;
    }
    const double det = ss * cc - sc * sc;
    a = (ys * cc - yc * sc) / det;
    b = (yc * ss - ys * sc) / det;
    double rest = 0;
    for (size_t i = 0; i < count; ++i) {
      const double t = 2 * kPi * f * static_cast<double>(i) / rate, y = s[(first + i) * channels + ch] / 32767.0;
      const double e = y - a * std::sin(t) - b * std::cos(t);
      rest += e * e;
    }
    return rest / static_cast<double>(count);
  };
  // Golden-section search for the frequency within 1% of the one expected.
  double lo = hz * 0.99, hi = hz * 1.01, a = 0, b = 0;
  for (int k = 0; k < 60; ++k) {
    const double m1 = hi - (hi - lo) / 1.618033988749895, m2 = lo + (hi - lo) / 1.618033988749895;
    if (fit(m1, a, b) < fit(m2, a, b))
      hi = m2;
    else
      lo = m1;
  }
  const double f = (lo + hi) / 2;
  const double rest = fit(f, a, b);
  const double level = std::hypot(a, b);
  return {f, level, 10 * std::log10(rest / (level * level / 2))};
}

}  // namespace

TEST(Resampler, A22kSineComesOutAtItsFrequencyAndLevelWithoutImages) {
  // Up from 22.05 kHz: a 5 kHz tone's image at 17.05 kHz (what straight lines leave at about
  // -30 dB) must stay below -60 dB, the tone keep its pitch and its level.
  const std::vector<int16_t> in = Sines(22050, 1.0, {{{5000, 0.5}}});
  Resampler r(1, 22050, 44100);
  const std::vector<int16_t> out = InBlocks(r, in, 1);
  ASSERT_EQ(out.size(), 2 * in.size());
  const Tone t = Measure(out, 1, 0, 4410, 35280, 44100, 5000);  // away from both ends
  EXPECT_NEAR(t.hz, 5000, 0.05);
  EXPECT_NEAR(20 * std::log10(t.level / 0.5), 0, 0.05);
  EXPECT_LT(t.restDb, -60);
  // The same sine in one block is the same, frame for frame: blocks leave no seam.
  Resampler whole(1, 22050, 44100);
  std::vector<int16_t> once;
  whole.process(in.data(), in.size(), once);
  EXPECT_EQ(once, out);
}

TEST(Resampler, A48kStereoPairComesOutAtItsFrequenciesAndLevelsWithoutAliases) {
  // Down from 48 kHz, two channels apart: 1 kHz left, 3 kHz right, each with a 23 kHz tone above
  // the mixer's Nyquist frequency that straight lines would fold to 21.1 kHz. What is left beside
  // each channel's own tone, the folded one included, stays below -60 dB.
  const std::vector<int16_t> in = Sines(48000, 1.0, {{{1000, 0.4}, {23000, 0.4}}, {{3000, 0.6}, {23000, 0.2}}});
  Resampler r(2, 48000, 44100);
  const std::vector<int16_t> out = InBlocks(r, in, 2);
  ASSERT_EQ(out.size(), 2u * 44100);
  const Tone left = Measure(out, 2, 0, 4410, 35280, 44100, 1000);
  const Tone right = Measure(out, 2, 1, 4410, 35280, 44100, 3000);
  EXPECT_NEAR(left.hz, 1000, 0.05);
  EXPECT_NEAR(right.hz, 3000, 0.05);
  EXPECT_NEAR(20 * std::log10(left.level / 0.4), 0, 0.05);
  EXPECT_NEAR(20 * std::log10(right.level / 0.6), 0, 0.05);
  EXPECT_LT(left.restDb, -60);
  EXPECT_LT(right.restDb, -60);
}

TEST(Resampler, EveryBlockLeavesTheExactLengthAndAClickComesOutAfterTheStatedDelay) {
  for (int rate : {8000, 11025, 22050, 32000, 48000, 96000}) {
    for (size_t channels : {size_t{1}, size_t{2}}) {
      Resampler r(static_cast<int>(channels), rate, 44100);
      ASSERT_TRUE(r.needed());
      std::vector<int16_t> in(static_cast<size_t>(rate) * channels / 2), out;  // half a second
      const size_t click = static_cast<size_t>(rate) / 10;
      for (size_t ch = 0; ch < channels; ++ch) in[click * channels + ch] = 20000;
      size_t fed = 0;
      for (size_t block = 1; fed < in.size() / channels; block = block * 5 % 1021 + 1) {
        const size_t n = std::min(block, in.size() / channels - fed);
        r.process(in.data() + fed * channels, n, out);
        fed += n;
        ASSERT_EQ(out.size(), fed * 44100 / static_cast<size_t>(rate) * channels) << rate << " Hz after " << fed;
      }
      // Silence until the stream starts, then the click where its time falls, delayFrames() late.
      size_t loudest = 0;
      for (size_t i = 0; i < out.size() / channels; ++i)
        if (std::abs(out[i * channels]) > std::abs(out[loudest * channels])) loudest = i;
      const double expected = static_cast<double>(click) * 44100 / rate + static_cast<double>(r.delayFrames());
      EXPECT_NEAR(static_cast<double>(loudest), expected, 1.0) << rate << " Hz";
      EXPECT_LT(r.delayFrames(), 44100 / 100) << rate << " Hz";  // below 10 ms
      for (int64_t i = 0; i < r.delayFrames(); ++i) EXPECT_EQ(out[static_cast<size_t>(i) * channels], 0) << rate;
    }
  }
}

}  // namespace tq
#endif
