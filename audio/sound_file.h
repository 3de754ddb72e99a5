#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "audio/pcm_source.h"

namespace tq {

/// A whole short sound decoded into memory (the effects).
struct DecodedSound {
  std::vector<int16_t> samples;  ///< interleaved
  int channels = 0;              ///< 1 mono, 2 stereo
  int rate = 0;                  ///< frames per second
};

/// Opens a file for streaming through libsndfile (WAV, MP3, ...); its length comes from the file's
/// frame count without decoding it. nullptr when it cannot be read or is not mono or stereo.
/// `frames` gets the frame count the file declares.
std::unique_ptr<PcmSource> OpenSoundStream(const std::string& path, int64_t& lengthMs, int64_t* frames = nullptr);

/// Reads what is left of a stream into memory, `maxFrames` at most (a file may hold more than it
/// declares).
DecodedSound DecodeAll(PcmSource& source, uint64_t maxFrames);

}  // namespace tq
