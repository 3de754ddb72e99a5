// Temporary until the audio engine lands: no device, the window falls back to silence.
#include "audio/audio_engine.h"

namespace tq {
std::unique_ptr<Media> CreateAudioMedia() { return nullptr; }
}  // namespace tq
