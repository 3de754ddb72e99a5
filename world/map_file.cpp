#include "world/map_file.h"

#include <fstream>
#include <iterator>
#include <string_view>

namespace tq {

namespace {

// A map is about two kilobytes; anything far bigger is not a map, and only its first 660
// values would be read anyway.
constexpr std::streamsize kMaxMapFileBytes = 1 << 20;

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\f' || c == '\v'; }

std::string_view Trim(std::string_view s) {
  while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
  return s;
}

// A tile code: decimal digits only (leading zeros allowed), value 0..22.
std::optional<int16_t> TileCode(std::string_view s) {
  if (s.empty() || s.size() > 4) return std::nullopt;
  int v = 0;
  for (char c : s) {
    if (c < '0' || c > '9') return std::nullopt;
    v = v * 10 + (c - '0');
  }
  if (v >= kTileCodeCount) return std::nullopt;
  return static_cast<int16_t>(v);
}

}  // namespace

std::optional<std::array<int16_t, kMapCells>> ParseMapText(const std::string& text) {
  std::array<int16_t, kMapCells> codes{};
  int count = 0;
  std::string_view rest(text);
  if (rest.substr(0, 3) == "\xEF\xBB\xBF") rest.remove_prefix(3);  // a byte-order mark from an editor

  // Line by line, each line split at its commas. A blank line and a comma that ends a line are
  // tolerated; an empty field anywhere else (",," or a line starting with a comma) means a value
  // went missing, and the file is refused rather than read shifted.
  while (count < kMapCells && !rest.empty()) {
    // A line ends at LF, CR LF or a lone CR (the old Mac line end), as the save reader takes them.
    size_t eol = rest.find_first_of("\r\n");
    std::string_view line = rest.substr(0, eol);
    rest = eol == std::string_view::npos ? std::string_view{} : rest.substr(eol + 1);
    if (Trim(line).empty()) continue;
    while (count < kMapCells) {
      size_t comma = line.find(',');
      std::string_view field = Trim(line.substr(0, comma));
      bool last = comma == std::string_view::npos;
      if (field.empty()) {
        if (last) break;  // after a trailing comma
        return std::nullopt;
      }
      std::optional<int16_t> code = TileCode(field);
      if (!code) return std::nullopt;
      codes[count++] = *code;
      if (last) break;
      line.remove_prefix(comma + 1);
    }
  }
  if (count < kMapCells) return std::nullopt;
  return codes;
}

std::optional<std::array<int16_t, kMapCells>> ReadMapFile(const std::filesystem::path& file) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(file, ec)) return std::nullopt;
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::string text(static_cast<size_t>(kMaxMapFileBytes), '\0');
  in.read(text.data(), kMaxMapFileBytes);
  text.resize(static_cast<size_t>(in.gcount()));
  return ParseMapText(text);
}

}  // namespace tq
