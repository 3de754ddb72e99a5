#include "character/hero_name.h"

#include <string_view>

#include "core/utf8.h"

namespace tq {

namespace {

bool Forbidden(char32_t cp, bool quotesAllowed) {
  if (cp < 0x20 || cp == 0x7F || (cp >= 0x80 && cp < 0xA0)) return true;  // controls, line breaks
  if (cp == 0x2028 || cp == 0x2029) return true;                          // line and paragraph separators
  return cp == '"' && !quotesAllowed;
}

std::string Strip(const std::string& text, bool quotesAllowed) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size();) {
    // Strict: only a well-formed sequence is kept; a malformed byte (overlong forms, surrogates
    // and values beyond U+10FFFF included) is dropped on its own and the next byte looked at.
    const Utf8Char c = DecodeUtf8(text, i);
    if (!c.wellFormed()) {
      ++i;
      continue;
    }
    if (!Forbidden(c.code, quotesAllowed)) out.append(text, i, c.length);
    i += c.length;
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
