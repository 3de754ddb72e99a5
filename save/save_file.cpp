#include "save/save_file.h"

#include <cctype>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <vector>

#include "character/hero_name.h"
#include "save/windows1250.h"

namespace tq {

namespace {

constexpr std::string_view kCrLf = "\r\n";
constexpr std::string_view kBom = "\xEF\xBB\xBF";

void putInt(std::string& out, long long v) {
  if (v >= 0) out += ' ';
  out += std::to_string(v);
  out += ' ';
  out += kCrLf;
}

#ifdef __EMSCRIPTEN__
// The browser build's libc++ (LLVM 14) has no floating std::to_chars or std::from_chars: the
// shortest %g text that reads back as the same float, and strtof held to from_chars' rules.
// For the one float saved, portraitIndex (0..3), both write the same text.
std::string_view floatText(char (&buf)[32], float v) {
  for (int precision = 1; precision <= 9; ++precision) {
    const int n = std::snprintf(buf, sizeof buf, "%.*g", precision, static_cast<double>(v));
    if (n > 0 && std::strtof(buf, nullptr) == v) return {buf, static_cast<size_t>(n)};
  }
  return {buf, static_cast<size_t>(std::snprintf(buf, sizeof buf, "%.9g", static_cast<double>(v)))};
}

std::optional<float> parseFloat(std::string_view v) {
  // from_chars takes no sign but '-', no blank and no hexadecimal; strtof would take them all.
  if (v.empty() || v.front() == '+' || std::isspace(static_cast<unsigned char>(v.front())) ||
      v.find_first_of("xX") != v.npos)
    return std::nullopt;
  const std::string text(v);
  char* end = nullptr;
  errno = 0;
  const float out = std::strtof(text.c_str(), &end);
  if (errno == ERANGE || end != text.c_str() + text.size()) return std::nullopt;
  return out;
}
#else
std::string_view floatText(char (&buf)[32], float v) {
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
  return {buf, ec == std::errc{} ? static_cast<size_t>(end - buf) : 0};
}

std::optional<float> parseFloat(std::string_view v) {
  float out = 0;
  auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), out);
  if (ec != std::errc{} || end != v.data() + v.size()) return std::nullopt;
  return out;
}
#endif

void putFloat(std::string& out, float v) {
  char buf[32];
  // The shortest text that reads back as the same float: 2 is "2", not "2.000000".
  if (!std::signbit(v)) out += ' ';
  out += floatText(buf, v);
  out += ' ';
  out += kCrLf;
}

void putBool(std::string& out, bool v) {
  out += v ? "True" : "False";
  out += kCrLf;
}

void putText(std::string& out, std::string_view v) {
  out += v;
  out += kCrLf;
}

// A saved value's lines, by its type.
void put(std::string& out, int16_t v) { putInt(out, v); }
void put(std::string& out, int32_t v) { putInt(out, v); }
void put(std::string& out, float v) { putFloat(out, v); }
void put(std::string& out, bool v) { putBool(out, v); }
void put(std::string& out, const std::string& name) { putText(out, FormatName(name)); }
template <size_t N>
void put(std::string& out, const Switches<N>& row) {
  for (bool v : row) putBool(out, v);
}

// The file rules of saved_fields.inc: what a saved value's line must hold.
struct AnyNumberRule {};
constexpr AnyNumberRule AnyNumber;  // any value of the field's type
// (Each has a constructor: a rule is written Between(0, 2) in the list, whose commas a brace would
// split into macro arguments, and not every compiler makes an aggregate from parentheses.)
struct AtLeast {
  constexpr explicit AtLeast(long long least) : lo(least) {}
  long long lo;
};
struct Between {
  constexpr Between(long long least, long long most) : lo(least), hi(most) {}
  long long lo, hi;
};
// An equipment kind: 0 (nothing bought yet, so no bonus either) or one of its slot's three kinds.
struct KindOf {
  constexpr KindOf(int firstKind, int16_t slotBonus) : first(firstKind), bonus(slotBonus) {}
  int first;
  int16_t bonus;
};
// The vitality item's bonus, that a fight adds to 3 x endurance and half of it to intelligence.
struct VitalityBonus {
  constexpr VitalityBonus(int16_t end, int16_t intel) : endurance(end), intelligence(intel) {}
  int16_t endurance, intelligence;
};
struct NameRule {};
constexpr NameRule Name;  // the hero's name, plain or quoted
struct PortraitRule {};
constexpr PortraitRule Portrait;  // a whole number 0..3
struct SwitchRule {};
constexpr SwitchRule Switch;  // True or False (or a number)

bool isBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view trimmed(std::string_view v) {
  while (!v.empty() && isBlank(v.front())) v.remove_prefix(1);
  while (!v.empty() && isBlank(v.back())) v.remove_suffix(1);
  return v;
}

std::optional<long long> readInteger(std::string_view line) {
  std::string_view v = trimmed(line);
  if (!v.empty() && v.front() == '+') v.remove_prefix(1);
  if (v.empty()) return std::nullopt;
  long long out = 0;
  auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), out);
  if (ec != std::errc{} || end != v.data() + v.size()) return std::nullopt;
  return out;
}

bool equalsNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    char x = a[i], y = b[i];
    if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
    if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
    if (x != y) return false;
  }
  return true;
}

// "True"/"False" as written, and numbers (0 false, anything else true) as the list reader takes them.
std::optional<bool> readBool(std::string_view line) {
  std::string_view v = trimmed(line);
  if (equalsNoCase(v, "True")) return true;
  if (equalsNoCase(v, "False")) return false;
  if (auto n = readInteger(v)) return *n != 0;
  return std::nullopt;
}

std::optional<float> readFloat(std::string_view line) {
  std::string_view v = trimmed(line);
  if (!v.empty() && v.front() == '+') v.remove_prefix(1);
  if (v.empty()) return std::nullopt;
  const std::optional<float> out = parseFloat(v);
  if (!out || !std::isfinite(*out)) return std::nullopt;
  return out;
}

// Line 4. A value that begins with a quotation mark runs to the closing one (a doubled mark inside
// stands for one); any other value is the rest of the line after its leading blanks. Reading the
// whole line, commas included, keeps names written plain by older saves in step.
std::optional<std::string> readName(std::string_view raw) {
  std::string converted;
  if (!IsValidUtf8(raw)) {
    converted = Windows1250ToUtf8(raw);
    raw = converted;
  }
  while (!raw.empty() && isBlank(raw.front())) raw.remove_prefix(1);
  if (raw.empty() || raw.front() != '"') return std::string(raw);
  std::string name;
  size_t i = 1;
  for (;;) {
    if (i >= raw.size()) return std::nullopt;  // no closing mark
    if (raw[i] == '"') {
      if (i + 1 < raw.size() && raw[i + 1] == '"') {
        name += '"';
        i += 2;
        continue;
      }
      break;
    }
    name += raw[i++];
  }
  if (!trimmed(raw.substr(i + 1)).empty()) return std::nullopt;  // something after the closing mark
  return name;
}

// Splits at CR LF, LF or a lone CR. A line break after the last line ends it; it adds no line.
// Blank lines after the last value (editors like to leave one) are not lines of the save.
std::vector<std::string_view> splitLines(std::string_view text, size_t limit) {
  const size_t lastValue = text.find_last_not_of(" \t\r\n");
  if (const size_t end = text.find_first_of("\r\n", lastValue == std::string_view::npos ? 0 : lastValue);
      end != std::string_view::npos)
    text = text.substr(0, end);
  std::vector<std::string_view> lines;
  size_t start = 0;
  while (start < text.size() && lines.size() <= limit) {
    size_t end = text.find_first_of("\r\n", start);
    if (end == std::string_view::npos) {
      lines.push_back(text.substr(start));
      break;
    }
    lines.push_back(text.substr(start, end - start));
    start = end + (text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n' ? 2 : 1);
  }
  return lines;
}

// Reads the lines in order, each by its form and range; the first failure stops everything.
class LineReader {
 public:
  LineReader(const std::vector<std::string_view>& lines, std::string* error) : lines_(lines), error_(error) {}

  bool ok() const { return ok_; }

  template <typename T>
  T integer(long long lo = std::numeric_limits<T>::min(), long long hi = std::numeric_limits<T>::max()) {
    std::string_view line = next();
    if (!ok_) return 0;
    auto v = readInteger(line);
    if (!v) return fail<T>("not a whole number");
    if (*v < lo || *v > hi) return fail<T>("out of range");
    return static_cast<T>(*v);
  }

  /// An equipment kind: 0 (nothing bought yet, so no bonus either) or one of its slot's three kinds.
  int16_t kind(int first, int16_t bonus) {
    auto v = integer<int16_t>(0, first + 2);
    if (ok_ && v != 0 && v < first) return fail<int16_t>("not a kind of this slot");
    if (ok_ && v == 0 && bonus > 0) return fail<int16_t>("a bonus without an item of this slot");
    return v;
  }

  /// Refuses the line just read, for a reason that spans several values.
  void refuse(const char* why) { fail<bool>(why); }

  /// Reads one saved value's lines by its file rule.
  template <typename T>
  void read(T& out, AnyNumberRule) {
    out = integer<T>();
  }
  template <typename T>
  void read(T& out, AtLeast rule) {
    out = integer<T>(rule.lo);
  }
  template <typename T>
  void read(T& out, Between rule) {
    out = integer<T>(rule.lo, rule.hi);
  }
  void read(int16_t& out, KindOf rule) { out = kind(rule.first, rule.bonus); }
  void read(int16_t& out, VitalityBonus rule) {
    out = integer<int16_t>(0, kInt16Max - 3 * rule.endurance);
    if (ok_ && rule.intelligence + out / 2 > kInt16Max)
      refuse("intelligence and the vitality item give more mana than a fight can hold");
  }
  void read(std::string& out, NameRule) { out = name(); }
  void read(float& out, PortraitRule) { out = portrait(); }
  void read(bool& out, SwitchRule) { out = boolean(); }
  template <size_t N>
  void read(Switches<N>& row, SwitchRule) {
    for (bool& v : row) v = boolean();
  }

  bool boolean() {
    std::string_view line = next();
    if (!ok_) return false;
    auto v = readBool(line);
    if (!v) return fail<bool>("not True or False");
    return *v;
  }

  float portrait() {
    std::string_view line = next();
    if (!ok_) return 0;
    auto v = readFloat(line);
    if (!v) return fail<float>("not a number");
    if (*v < 0 || *v > 3 || *v != std::floor(*v)) return fail<float>("not a portrait 0..3");
    return *v;
  }

  std::string name() {
    std::string_view line = next();
    if (!ok_) return {};
    auto v = readName(line);
    if (!v) return fail<std::string>("an unclosed or malformed quoted name");
    // Whatever an editor put there, the name is one creation could have given.
    return HeroNameFromSave(*v);
  }

 private:
  std::string_view next() {
    if (!ok_) return {};
    return lines_[index_++];
  }

  template <typename T>
  T fail(const char* why) {
    if (ok_ && error_) *error_ = "line " + std::to_string(index_) + ": " + why;
    ok_ = false;
    return T{};
  }

  const std::vector<std::string_view>& lines_;
  std::string* error_;
  size_t index_ = 0;
  bool ok_ = true;
};

}  // namespace

SaveData CaptureSave(const GameState& st) {
  SaveData d{CaptureSavedFields(st)};
  d.tileCode = st.map.code;
  d.fog = st.map.fog;
  return d;
}

std::string FormatName(const std::string& name) {
  std::string plain;
  plain.reserve(name.size());
  // The name has one line: a line break typed into it somehow would shift every later value.
  for (char c : name) plain += (c == '\r' || c == '\n') ? ' ' : c;
  const bool quote =
      !plain.empty() && (plain.front() == '"' || isBlank(plain.front()) || plain.find(',') != std::string::npos);
  if (!quote) return plain;
  std::string out = "\"";
  for (char c : plain) out += c == '"' ? std::string("\"\"") : std::string(1, c);
  out += '"';
  return out;
}

std::string FormatSave(const SaveData& d) {
  std::string out;
  out.reserve(8 * 1024 + d.heroName.size());
#define TQ_SAVED(field, type, fileRule, runnerRange) put(out, d.field);
#include "core/saved_fields.inc"
#undef TQ_SAVED
  for (int i = 0; i < kMapCells; ++i) {
    // The tile's tag is the code's decimal text, nothing added.
    putText(out, std::to_string(d.tileCode[i]));
    putBool(out, d.fog[i]);
  }
  return out;
}

std::optional<SaveData> ParseSave(std::string_view bytes, std::string* error) {
  auto refuse = [&](std::string why) -> std::optional<SaveData> {
    if (error) *error = std::move(why);
    return std::nullopt;
  };
  if (bytes.size() > kMaxSaveBytes) return refuse("too large");
  // A byte-order mark, as some editors add it, is not part of line 1.
  if (bytes.substr(0, kBom.size()) == kBom) bytes.remove_prefix(kBom.size());
  const auto lines = splitLines(bytes, kSaveLines);
  if (lines.size() != static_cast<size_t>(kSaveLines))
    return refuse(lines.size() < kSaveLines ? "only " + std::to_string(lines.size()) + " lines" : "too many lines");

  LineReader r(lines, error);
  SaveData d;
  const SaveData& earlier = d;  // the values read so far, for the rules that compare lines
#define TQ_SAVED(field, type, fileRule, runnerRange) r.read(d.field, fileRule);
#include "core/saved_fields.inc"
#undef TQ_SAVED
  for (int i = 0; i < kMapCells; ++i) {
    d.tileCode[i] = r.integer<int16_t>(0, kTileCodeCount - 1);
    d.fog[i] = r.boolean();
  }
  if (!r.ok()) return std::nullopt;
  return d;
}

SlotContents ReadSaveFile(const std::filesystem::path& file) {
  SlotContents out;
  std::error_code ec;
  if (!std::filesystem::exists(file, ec)) return out;
  out.status = SlotStatus::Damaged;
  if (!std::filesystem::is_regular_file(file, ec)) return out;
  const auto size = std::filesystem::file_size(file, ec);
  if (ec || size > kMaxSaveBytes) return out;
  std::ifstream in(file, std::ios::binary);
  if (!in) return out;
  // One byte more than the size, so that a file that grew meanwhile is not read cut short.
  std::string bytes(static_cast<size_t>(size) + 1, '\0');
  in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (in.bad()) return out;
  bytes.resize(static_cast<size_t>(in.gcount()));
  out.data = ParseSave(bytes);
  if (out.data) out.status = SlotStatus::Valid;
  return out;
}

}  // namespace tq
