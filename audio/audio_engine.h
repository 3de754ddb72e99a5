#pragma once

#include <memory>

#include "core/media.h"

namespace tq {

/// The real media engine on the default audio device; nullptr when there is no device at all
/// (the game then runs silently).
std::unique_ptr<Media> CreateAudioMedia();

}  // namespace tq
