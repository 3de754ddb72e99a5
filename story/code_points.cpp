#include "story/code_points.h"

namespace tq {

namespace {
bool isContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }
}  // namespace

size_t CodePointLength(const std::string& s, size_t offset) {
  if (offset >= s.size()) return 0;
  // A lead byte's continuation bytes belong to it; anything malformed advances by one byte,
  // so a broken text is typed out byte by byte instead of hanging the typewriter.
  size_t n = 1;
  while (offset + n < s.size() && n < 4 && isContinuation(static_cast<unsigned char>(s[offset + n]))) ++n;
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
