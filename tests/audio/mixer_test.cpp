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

TEST(Resampler, KeepsTheLengthAndTheLineAcrossBlocks) {
  // A ramp at 22.05 kHz in blocks of odd sizes comes out at 44.1 kHz twice as long and still a
  // ramp: the frames between the blocks are interpolated like the others.
  Resampler r(1, 22050, 44100);
  std::vector<int16_t> in(1000), out;
  for (size_t i = 0; i < in.size(); ++i) in[i] = static_cast<int16_t>(i * 20);
  for (size_t at = 0, block = 7; at < in.size(); at += block, block = block * 3 % 97 + 1)
    r.process(in.data() + at, std::min(block, in.size() - at), out);
  ASSERT_NEAR(static_cast<double>(out.size()), 2.0 * in.size(), 2.0);
  for (size_t i = 0; i < out.size(); ++i) ASSERT_NEAR(out[i], 10.0 * static_cast<double>(i), 1.0) << i;
  Resampler same(2, 44100, 44100);
  std::vector<int16_t> copy;
  same.process(in.data(), in.size() / 2, copy);
  EXPECT_EQ(copy, in);
}

}  // namespace tq
#endif
