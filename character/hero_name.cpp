#include "character/hero_name.h"

#include <string_view>

namespace tq {

namespace {

// Length of the well-formed UTF-8 sequence starting at `i`, or 0 when the bytes there are not
// one (overlong forms, surrogates and values beyond U+10FFFF included).
size_t Utf8SequenceLength(const std::string& s, size_t i, char32_t& cp) {
  auto byte = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
  unsigned char b0 = byte(i);
  size_t len;
  if (b0 < 0x80) {
    cp = b0;
    return 1;
  } else if (b0 >= 0xC2 && b0 <= 0xDF) {
    len = 2;
    cp = b0 & 0x1F;
  } else if (b0 >= 0xE0 && b0 <= 0xEF) {
    len = 3;
    cp = b0 & 0x0F;
  } else if (b0 >= 0xF0 && b0 <= 0xF4) {
    len = 4;
    cp = b0 & 0x07;
  } else {
    return 0;
  }
  if (i + len > s.size()) return 0;
  for (size_t k = 1; k < len; ++k) {
    if ((byte(i + k) & 0xC0) != 0x80) return 0;
    cp = (cp << 6) | (byte(i + k) & 0x3F);
  }
  if ((len == 3 && cp < 0x800) || (len == 4 && cp < 0x10000) || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
    return 0;
  return len;
}

bool Forbidden(char32_t cp, bool quotesAllowed) {
  if (cp < 0x20 || cp == 0x7F || (cp >= 0x80 && cp < 0xA0)) return true;  // controls, line breaks
  if (cp == 0x2028 || cp == 0x2029) return true;                          // line and paragraph separators
  return cp == '"' && !quotesAllowed;
}

std::string Strip(const std::string& text, bool quotesAllowed) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size();) {
    char32_t cp = 0;
    size_t len = Utf8SequenceLength(text, i, cp);
    if (len == 0) {
      ++i;  // a stray byte: dropped
      continue;
    }
    if (!Forbidden(cp, quotesAllowed)) out.append(text, i, len);
    i += len;
  }
  return out;
}

std::string TrimmedOrDefault(const std::string& name) {
  // Blanks around the name: plain spaces and no-break spaces (U+00A0, "\xC2\xA0"). Found first
  // and cut once, so that a name of a million blanks costs no more than its length.
  constexpr std::string_view kNoBreak = "\xC2\xA0";
  std::string_view v(name);
  for (;;) {
    if (!v.empty() && v.front() == ' ')
      v.remove_prefix(1);
    else if (v.substr(0, 2) == kNoBreak)
      v.remove_prefix(2);
    else
      break;
  }
  for (;;) {
    if (!v.empty() && v.back() == ' ')
      v.remove_suffix(1);
    else if (v.size() >= 2 && v.substr(v.size() - 2) == kNoBreak)
      v.remove_suffix(2);
    else
      break;
  }
  return v.empty() ? std::string(kDefaultHeroName) : std::string(v);
}

}  // namespace

std::string StripForbiddenNameCharacters(const std::string& text) { return Strip(text, false); }

std::string HeroNameFromEntry(const std::string& text) { return TrimmedOrDefault(Strip(text, false)); }

std::string HeroNameFromSave(const std::string& text) { return TrimmedOrDefault(Strip(text, true)); }

}  // namespace tq
