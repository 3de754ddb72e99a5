#include "core/key_translation.h"

#include <array>
#include <utility>

namespace tq {

namespace {

struct KeyPlace {
  PhysicalKey key;
  std::string_view code;  // KeyboardEvent.code
  int evdev;
  int usCode;  // the code of what a US keyboard prints there, -1 outside the typing area
};

constexpr KeyPlace kPlaces[] = {
#define TQ_KEY(name, evdev, usCode) {PhysicalKey::name, #name, evdev, usCode},
#include "core/physical_keys.inc"
#undef TQ_KEY
};

const KeyPlace* PlaceOf(PhysicalKey key) {
  for (const KeyPlace& p : kPlaces)
    if (p.key == key) return &p;
  return nullptr;
}

// Keys that say what they do rather than type a character, under their KeyboardEvent.key names.
constexpr std::pair<std::string_view, int> kNamedKeys[] = {
    {"Enter", 13},
    {"Backspace", 8},
    {"Tab", 9},
    {"Escape", 27},
    {"Shift", 16},
    {"Control", 17},
    {"Alt", 18},
    {"AltGraph", 18},
    {"Pause", 19},
    {"CapsLock", 20},
    {"PageUp", 33},
    {"PageDown", 34},
    {"End", 35},
    {"Home", 36},
    {"ArrowLeft", 37},
    {"ArrowUp", 38},
    {"ArrowRight", 39},
    {"ArrowDown", 40},
    {"Insert", 45},
    {"Delete", 46},
    {"Clear", 12},
    {"ContextMenu", 93},
    {"NumLock", 144},
    {"ScrollLock", 145},
    {" ", 32},
    // Punctuation is named by the character it types, wherever the layout puts it.
    {";", 186},
    {"=", 187},
    {"+", 187},
    {",", 188},
    {"-", 189},
    {".", 190},
    {"/", 191},
    {"`", 192},
    {"[", 219},
    {"\\", 220},
    {"]", 221},
    {"'", 222},
};

// The keypad's operators keep their own codes, apart from the same characters on the main keys.
constexpr struct {
  PhysicalKey key;
  std::string_view printed;
  int code;
} kKeypadOperators[] = {
    {PhysicalKey::NumpadMultiply, "*", 106}, {PhysicalKey::NumpadAdd, "+", 107},
    {PhysicalKey::NumpadSubtract, "-", 109}, {PhysicalKey::NumpadDivide, "/", 111},
    {PhysicalKey::NumpadDecimal, ".", 110},  {PhysicalKey::NumpadDecimal, ",", 110},  // layouts with a decimal comma
    {PhysicalKey::NumpadComma, ".", 110},    {PhysicalKey::NumpadComma, ",", 110},
};

constexpr std::array<PhysicalKey, 10> kKeypadDigits = {
    PhysicalKey::Numpad0, PhysicalKey::Numpad1, PhysicalKey::Numpad2, PhysicalKey::Numpad3, PhysicalKey::Numpad4,
    PhysicalKey::Numpad5, PhysicalKey::Numpad6, PhysicalKey::Numpad7, PhysicalKey::Numpad8, PhysicalKey::Numpad9,
};

int KeypadDigit(PhysicalKey key) {
  for (int d = 0; d < 10; ++d)
    if (kKeypadDigits[d] == key) return d;
  return -1;
}

bool IsDigitRow(PhysicalKey key) {
  const KeyPlace* p = PlaceOf(key);
  return p != nullptr && p->usCode >= '0' && p->usCode <= '9';
}

}  // namespace

PhysicalKey PhysicalKeyOfEvdev(int code) {
  for (const KeyPlace& p : kPlaces)
    if (p.evdev == code) return p.key;
  return PhysicalKey::Unknown;
}

PhysicalKey PhysicalKeyOfCode(std::string_view code) {
  for (const KeyPlace& p : kPlaces)
    if (p.code == code) return p.key;
  return PhysicalKey::Unknown;
}

std::string_view CodeOfPhysicalKey(PhysicalKey key) {
  const KeyPlace* p = PlaceOf(key);
  return p ? p->code : std::string_view();
}

int VirtualKeyOf(PhysicalKey key, std::string_view printed, bool numLock, int digitElsewhere) {
  const int keypadDigit = KeypadDigit(key);
  const bool oneAscii = printed.size() == 1 && static_cast<unsigned char>(printed[0]) < 0x80;
  const char c = oneAscii ? printed[0] : '\0';
  const bool digit = c >= '0' && c <= '9';
  // The keypad's digits need NumLock; without it the same keys are Home, the arrows and so on.
  if (keypadDigit >= 0 && (numLock || digit)) return 96 + keypadDigit;
  if (key == PhysicalKey::NumpadDecimal && numLock) return 110;
  if (c >= 'a' && c <= 'z') return 'A' + (c - 'a');
  if ((c >= 'A' && c <= 'Z') || digit) return c;
  // A key typing no letter or digit but a digit on another level is a digit key: the French and
  // Czech number rows ("&" over 1, "-" over 6 on the French).
  if (digitElsewhere >= '0' && digitElsewhere <= '9') return digitElsewhere;
  if (digitElsewhere == kDigitElsewhereUnknown && IsDigitRow(key)) return PlaceOf(key)->usCode;
  for (const auto& op : kKeypadOperators)
    if (op.key == key && op.printed == printed) return op.code;
  for (const auto& [name, code] : kNamedKeys)
    if (name == printed) return code;
  if (printed.size() >= 2 && printed.size() <= 3 && printed[0] == 'F') {
    int n = 0;
    for (char ch : printed.substr(1)) n = ch >= '0' && ch <= '9' ? n * 10 + (ch - '0') : -1000;
    if (n >= 1 && n <= 24) return 111 + n;
  }
  // The Windows keys: the left one unless it is the right one.
  if (printed == "Meta") return key == PhysicalKey::MetaRight ? 92 : 91;
  // Nothing the game can name (the German Ö, a dead accent, a Cyrillic letter): the platform
  // numbers such keys by where they lie.
  const KeyPlace* p = PlaceOf(key);
  return p ? p->usCode : -1;
}

}  // namespace tq
