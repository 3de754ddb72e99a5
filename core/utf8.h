#pragma once

#include <cstddef>
#include <string_view>

namespace tq {

/// What one UTF-8 sequence at an offset holds.
struct Utf8Char {
  char32_t code = 0;  ///< the code point; 0 where the bytes are malformed
  size_t length = 0;  ///< bytes of the well-formed sequence, 1..4; 0 where the bytes are malformed
  /// Whether the bytes held a well-formed sequence.
  bool wellFormed() const { return length != 0; }
};

/// The game's one UTF-8 decoder: decodes the sequence that starts at `offset` of `text`, strictly.
/// A sequence is well-formed only as Unicode has it: no overlong form, no surrogate (U+D800..DFFF),
/// nothing above U+10FFFF, every continuation byte present before the end of `text`. Anything
/// else (a stray continuation byte, a lead byte C0, C1 or F5..FF, a lead byte whose sequence is
/// broken or cut short, or `offset` at or past the end) gives length 0: the byte at `offset` is
/// malformed, and what a caller does then is its own policy.
Utf8Char DecodeUtf8(std::string_view text, size_t offset);

/// True for a continuation byte (10xxxxxx), which never starts a character.
constexpr bool IsUtf8Continuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

}  // namespace tq
