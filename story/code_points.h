#pragma once

#include <cstddef>
#include <string>

namespace tq {

/// Number of UTF-8 code points in `s`. A malformed sequence counts as one code point per lead
/// byte, so broken text is still counted and typed to its end.
size_t CodePointCount(const std::string& s);
/// Byte offset where code point number `index` (0-based) of `s` begins; `s.size()` past the end.
size_t CodePointOffset(const std::string& s, size_t index);
/// Byte length of the code point starting at `offset` (1..4, never past the end of `s`).
size_t CodePointLength(const std::string& s, size_t offset);

}  // namespace tq
