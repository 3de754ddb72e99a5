/*
 * Opens sound files through libsndfile as streams of 16-bit frames, and decodes any stream whole
 * into memory. OpenSoundStream reads the file's header, turns away files with no frames, no rate
 * or more than two channels, and hands the open handle to a SndfileStream that owns it and closes
 * it when destroyed. DecodeAll then pulls any PcmSource chunk by chunk into a DecodedSound.
 */
#include "audio/sound_file.h"

#include <sndfile.h>

#include <algorithm>

namespace tq {

namespace {

struct SndfileCloser {
  void operator()(SNDFILE* f) const { sf_close(f); }
};
using SndfilePtr = std::unique_ptr<SNDFILE, SndfileCloser>;

class SndfileStream final : public PcmSource {
 public:
  SndfileStream(SndfilePtr f, const SF_INFO& info) : file_(std::move(f)), info_(info) {}
  int channels() const override { return info_.channels; }
  int rate() const override { return info_.samplerate; }
  size_t read(int16_t* out, size_t frames) override {
    const sf_count_t got = sf_readf_short(file_.get(), out, static_cast<sf_count_t>(frames));
    // Counts are in frames, not samples; anything not above zero becomes 0, the end of the stream.
    return got > 0 ? static_cast<size_t>(got) : 0;
  }
  bool rewind() override { return sf_seek(file_.get(), 0, SEEK_SET) == 0; }

 private:
  SndfilePtr file_;
  SF_INFO info_;
};

}  // namespace

std::unique_ptr<PcmSource> OpenSoundStream(const std::string& path, int64_t& lengthMs, int64_t* frames) {
  SF_INFO info{};
  SndfilePtr f(sf_open(path.c_str(), SFM_READ, &info));
  // The engine plays mono and stereo; anything wider would need a downmix nobody ships.
  if (!f || info.frames <= 0 || info.samplerate <= 0 || (info.channels != 1 && info.channels != 2)) return nullptr;
  // Rounded down: 100000 frames at 44100 Hz give 2267 ms.
  lengthMs = info.frames * 1000 / info.samplerate;
  if (frames) *frames = info.frames;
  return std::make_unique<SndfileStream>(std::move(f), info);
}

DecodedSound DecodeAll(PcmSource& source, uint64_t maxFrames) {
  DecodedSound d;
  d.channels = source.channels();
  d.rate = source.rate();
  constexpr size_t kChunk = 16384;
  // Each pass grows the buffer by up to kChunk frames, reads into it and trims it to what came; a
  // short read ends the loop. With maxFrames at 20000 it reads 16384, then 3616.
  for (uint64_t frames = 0; frames < maxFrames;) {
    const size_t want = static_cast<size_t>(std::min<uint64_t>(kChunk, maxFrames - frames));
    const size_t at = d.samples.size();
    d.samples.resize(at + want * d.channels);
    const size_t got = source.read(d.samples.data() + at, want);
    d.samples.resize(at + got * d.channels);
    frames += got;
    if (got < want) break;
  }
  d.samples.shrink_to_fit();
  return d;
}

}  // namespace tq
