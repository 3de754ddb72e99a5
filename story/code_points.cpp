#include "story/code_points.h"

#include "core/utf8.h"

namespace tq {

size_t CodePointLength(const std::string& s, size_t offset) {
  if (offset >= s.size()) return 0;
  // Lenient, so that a broken text is typed out to its end instead of hanging the typewriter: a
  // well-formed sequence is one letter, a malformed byte is one on its own, and in either case
  // the stray continuation bytes right after it are typed with it, up to four bytes in all.
  const Utf8Char c = DecodeUtf8(s, offset);
  size_t n = c.wellFormed() ? c.length : 1;
  while (offset + n < s.size() && n < 4 && IsUtf8Continuation(static_cast<unsigned char>(s[offset + n]))) ++n;
  return n;
}

size_t CodePointOffset(const std::string& s, size_t index) {
  size_t at = 0;
  for (size_t i = 0; i < index && at < s.size(); ++i) at += CodePointLength(s, at);
  return at;
}

size_t CodePointCount(const std::string& s) {
  size_t count = 0;
  for (size_t at = 0; at < s.size(); at += CodePointLength(s, at)) ++count;
  return count;
}

}  // namespace tq
