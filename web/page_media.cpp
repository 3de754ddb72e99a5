#include "web/page_media.h"

namespace tq {

// The browser's sound plugs in here; until it does, the game runs silent.
std::unique_ptr<Media> CreatePageMedia() { return nullptr; }

}  // namespace tq
