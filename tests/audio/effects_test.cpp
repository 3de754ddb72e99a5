// The shipped sound effects: the format the engine expects, short and never clipping.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/media.h"

namespace tq {

namespace {

// Filled by ReadWav: the format fields come from the "fmt " chunk, and samples and ok are set only
// by a 16-bit "data" chunk that follows it.
struct Wav {
  int format = 0, channels = 0, rate = 0, bits = 0;
  std::vector<int16_t> samples;
  bool ok = false;
};

// The top byte is cast to uint32_t before its shift, so a byte of 0x80 or more does not overflow a
// signed int.
uint32_t le32(const unsigned char* p) { return p[0] | p[1] << 8 | p[2] << 16 | static_cast<uint32_t>(p[3]) << 24; }
uint16_t le16(const unsigned char* p) { return static_cast<uint16_t>(p[0] | p[1] << 8); }

// Reads the whole file, checks the RIFF and WAVE tags, then walks the chunks from byte 12, each an
// id and a little-endian size before its body.
Wav ReadWav(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::vector<unsigned char> b((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  Wav w;
  if (b.size() < 12 || std::memcmp(b.data(), "RIFF", 4) != 0 || std::memcmp(b.data() + 8, "WAVE", 4) != 0) return w;
  size_t at = 12;
  bool haveFmt = false;
  while (at + 8 <= b.size()) {
    const uint32_t size = le32(&b[at + 4]);
    // A chunk claiming more bytes than remain stops the walk, and whatever was read so far is
    // returned.
    if (at + 8 + size > b.size()) return w;
    const unsigned char* body = &b[at + 8];
    if (std::memcmp(&b[at], "fmt ", 4) == 0 && size >= 16) {
      w.format = le16(body);
      w.channels = le16(body + 2);
      w.rate = static_cast<int>(le32(body + 4));
      // Bits per sample sit at offset 14, after format, channels, rate, byte rate and block align.
      w.bits = le16(body + 14);
      haveFmt = true;
    } else if (std::memcmp(&b[at], "data", 4) == 0 && haveFmt && w.bits == 16) {
      w.samples.resize(size / 2);
      for (size_t i = 0; i < w.samples.size(); ++i) w.samples[i] = static_cast<int16_t>(le16(body + 2 * i));
      w.ok = true;
    }
    // Chunks are padded to even length, so a 7-byte chunk moves the walk on 8 + 7 + 1 = 16 bytes.
    at += 8 + size + (size & 1);
  }
  return w;
}

}  // namespace

TEST(SoundEffects, AreShortCleanCdQualityPcm) {
  const std::filesystem::path media = std::filesystem::path(TQ_TEST_SOURCE_DIR) / ".." / "data" / "media";
  // About 29204, the loudest sample allowed.
  const double ceiling = 32768.0 * std::pow(10.0, -1.0 / 20.0);  // -1 dBFS
  int effects = 0;
  for (const char* name : kMediaFiles) {
    if (std::filesystem::path(name).extension() != ".wav") continue;
    ++effects;
    SCOPED_TRACE(name);
    const Wav w = ReadWav(media / name);
    ASSERT_TRUE(w.ok);
    EXPECT_EQ(w.format, 1);  // plain PCM
    EXPECT_EQ(w.rate, 44100);
    EXPECT_EQ(w.bits, 16);
    EXPECT_TRUE(w.channels == 1 || w.channels == 2);
    // The samples of all channels are interleaved, so 88200 stereo samples at 44100 Hz make one
    // second.
    const double seconds = static_cast<double>(w.samples.size()) / w.channels / w.rate;
    EXPECT_GT(seconds, 0.15);
    EXPECT_LT(seconds, 4.5);  // the gong is the longest
    int peak = 0;
    double sum = 0;
    for (int16_t s : w.samples) {
      peak = std::max(peak, std::abs(static_cast<int>(s)));
      sum += static_cast<double>(s) * s;
    }
    EXPECT_LE(peak, ceiling);
    // Loud enough to be heard over the music: RMS within 30 dB of full scale.
    EXPECT_GT(std::sqrt(sum / w.samples.size()), 32768.0 * std::pow(10.0, -30.0 / 20.0));
    // Fades out rather than stopping with a click.
    EXPECT_LT(std::abs(w.samples.back()), 200);
  }
  EXPECT_EQ(effects, 16);
}

}  // namespace tq
