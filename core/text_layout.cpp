#include "core/text_layout.h"

#include <cmath>
#include <cstdint>
#include <vector>

#include "core/utf8.h"

namespace tq {

namespace {

struct CharWidth {
  char32_t code;
  int regular, bold;  ///< advance in font units
};

#include "core/text_widths.inc"

constexpr int kCaptionMargin = 30;  ///< twips the window keeps between a label's edge and its text

/// A point is 20 twips; the window gives the face that many twips as its pixel size.
double TwipsPerUnit(int fontSize) { return fontSize * 20.0 / kFontUnits; }

int Advance(char32_t c, bool bold) {
  for (const CharWidth& w : kWidths)
    if (w.code == c) return bold ? w.bold : w.regular;
  // A character outside the table: about the width of a lower-case letter.
  return bold ? 1300 : 1200;
}

std::u32string Decode(const std::string& s) {
  std::u32string out;
  for (size_t i = 0; i < s.size();) {
    const Utf8Char c = DecodeUtf8(s, i);
    if (c.wellFormed()) {
      out.push_back(c.code);
      i += c.length;
      continue;
    }
    // A malformed byte is measured as it always has been: its bit pattern says how many bytes it
    // leads (1 for a stray continuation byte or F8..FF), those bytes are taken whatever they are,
    // even past a space or a line break, and their low bits make the character measured.
    const auto b = static_cast<unsigned char>(s[i]);
    const int len = (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 1;
    char32_t code = len == 1 ? b : b & (0x7F >> len);
    for (int k = 1; k < len && i + k < s.size(); ++k)
      code = (code << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
    out.push_back(code);
    i += len;
  }
  return out;
}

}  // namespace

int WrappedLineCount(const std::string& text, int width, int fontSize, bool bold) {
  const double room = (width - 2 * kCaptionMargin) / TwipsPerUnit(fontSize);
  const double space = Advance(U' ', bold);
  int lines = 0;
  // Each paragraph (a line break in the text) starts a line; words fill lines greedily, and a
  // word wider than the column takes a line of its own.
  std::u32string all = Decode(text);
  size_t at = 0;
  while (at <= all.size()) {
    size_t end = all.find(U'\n', at);
    if (end == std::u32string::npos) end = all.size();
    ++lines;
    double used = -1;  // nothing on the line yet
    double word = 0;
    auto place = [&] {
      if (word == 0) return;
      if (used < 0) {
        used = word;
      } else if (used + space + word <= room) {
        used += space + word;
      } else {
        ++lines;
        used = word;
      }
      word = 0;
    };
    for (size_t i = at; i < end; ++i) {
      if (all[i] == U' ')
        place();
      else
        word += Advance(all[i], bold);
    }
    place();
    at = end + 1;
  }
  return lines;
}

int WrappedTextHeight(const std::string& text, int width, int fontSize, bool bold) {
  const double line = (bold ? kLineUnitsBold : kLineUnits) * TwipsPerUnit(fontSize);
  return static_cast<int>(std::ceil(WrappedLineCount(text, width, fontSize, bold) * line));
}

}  // namespace tq
