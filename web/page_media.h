#pragma once

#include <memory>

#include "core/media.h"

namespace tq {

/// The page's sound: where the window makes its audio engine, the page makes the browser's (Web
/// Audio through web/audio.js).
std::unique_ptr<Media> CreatePageMedia();

}  // namespace tq
