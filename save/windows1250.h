#pragma once

#include <string>
#include <string_view>

namespace tq {

/// True when `text` is well-formed UTF-8 (no overlong forms, no surrogates, nothing above U+10FFFF).
bool IsValidUtf8(std::string_view text);
/// Converts text in Windows-1250, the common 8-bit Polish code page, to UTF-8. The five byte
/// values the code page leaves undefined become U+FFFD.
std::string Windows1250ToUtf8(std::string_view text);

}  // namespace tq
