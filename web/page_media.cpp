/*
 * Hands the caller a newly made WebMedia as the page's media.
 */
#include "web/page_media.h"

#include "web/web_media.h"

namespace tq {

std::unique_ptr<Media> CreatePageMedia() { return std::make_unique<WebMedia>(); }

}  // namespace tq
