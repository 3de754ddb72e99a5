#pragma once

#include <memory>

#include "core/media.h"

namespace tq {

/// The page's sound: where the window makes its audio engine, the page makes the browser's. Null
/// while the page has none: the game then plays silently through the logging media.
std::unique_ptr<Media> CreatePageMedia();

}  // namespace tq
