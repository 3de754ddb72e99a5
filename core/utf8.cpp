#include "core/utf8.h"

namespace tq {

Utf8Char DecodeUtf8(std::string_view text, size_t offset) {
  if (offset >= text.size()) return {};
  const auto lead = static_cast<unsigned char>(text[offset]);
  if (lead < 0x80) return {lead, 1};
  size_t length;
  char32_t code;
  char32_t least;  // the smallest code point that needs this many bytes: below it is overlong
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2, code = lead & 0x1F, least = 0x80;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3, code = lead & 0x0F, least = 0x800;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4, code = lead & 0x07, least = 0x10000;
  } else {
    return {};  // a continuation byte, a lead of an overlong pair (C0, C1) or of nothing (F5..FF)
  }
  if (text.size() - offset < length) return {};  // cut short by the end
  for (size_t k = 1; k < length; ++k) {
    const auto byte = static_cast<unsigned char>(text[offset + k]);
    if (!IsUtf8Continuation(byte)) return {};
    code = (code << 6) | (byte & 0x3F);
  }
  if (code < least || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return {};
  return {code, length};
}

}  // namespace tq
