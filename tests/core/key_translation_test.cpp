// From a key's place and what the layout prints on it to the game's key code, reached through both
// names a shell may have for the place: the Linux evdev code (the window) and KeyboardEvent.code
// (the browser).
#include "core/key_translation.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace tq {

namespace {

constexpr int kUnknown = kDigitElsewhereUnknown;

struct Case {
  const char* layout;  // for the failure message
  int evdev;
  const char* code;
  const char* printed;
  bool numLock;
  int digitElsewhere;
  int want;
};

const Case kCases[] = {
    // QWERTZ: Z and Y trade places, the keys type what is printed on them.
    {"de", 21, "KeyY", "z", false, kNoDigitElsewhere, 'Z'},
    {"de", 44, "KeyZ", "y", false, kNoDigitElsewhere, 'Y'},
    {"de", 39, "Semicolon", "ö", false, kNoDigitElsewhere, 186},  // no code of its own: its place
    {"de", 12, "Minus", "ß", false, kNoDigitElsewhere, 189},
    {"de", 27, "BracketRight", "+", false, kNoDigitElsewhere, 187},
    {"de", 53, "Slash", "-", false, kNoDigitElsewhere, 189},
    {"de", 13, "Equal", "Dead", false, kNoDigitElsewhere, 187},
    {"de", 83, "NumpadDecimal", ",", true, kNoDigitElsewhere, 110},
    // AZERTY: A and Q, Z and W trade places, M sits at the semicolon; the number row types its
    // digits on another level, which a browser cannot see.
    {"fr", 16, "KeyQ", "a", false, kNoDigitElsewhere, 'A'},
    {"fr", 30, "KeyA", "q", false, kNoDigitElsewhere, 'Q'},
    {"fr", 17, "KeyW", "z", false, kNoDigitElsewhere, 'Z'},
    {"fr", 44, "KeyZ", "w", false, kNoDigitElsewhere, 'W'},
    {"fr", 39, "Semicolon", "m", false, kNoDigitElsewhere, 'M'},
    {"fr", 50, "KeyM", ",", false, kNoDigitElsewhere, 188},
    {"fr", 2, "Digit1", "&", false, '1', '1'},
    {"fr", 2, "Digit1", "&", false, kUnknown, '1'},
    {"fr", 7, "Digit6", "-", false, '6', '6'},
    {"fr", 7, "Digit6", "-", false, kUnknown, '6'},
    {"fr", 11, "Digit0", "à", false, kUnknown, '0'},
    {"fr", 12, "Minus", ")", false, kNoDigitElsewhere, 189},
    {"fr", 13, "Equal", "=", false, kNoDigitElsewhere, 187},
    // Polish: AltGr letters are still their key's letter.
    {"pl", 30, "KeyA", "a", false, kNoDigitElsewhere, 'A'},
    {"pl", 30, "KeyA", "ą", false, kUnknown, 'A'},
    {"pl", 46, "KeyC", "ć", false, kUnknown, 'C'},
    {"pl", 3, "Digit2", "2", false, kNoDigitElsewhere, '2'},
    {"pl", 86, "IntlBackslash", "<", false, kNoDigitElsewhere, 226},
    // Dvorak and Cyrillic: punctuation by its character, an unnamed letter by its place.
    {"us(dvorak)", 16, "KeyQ", "'", false, kNoDigitElsewhere, 222},
    {"us(dvorak)", 17, "KeyW", ",", false, kNoDigitElsewhere, 188},
    {"ru", 16, "KeyQ", "й", false, kNoDigitElsewhere, 'Q'},
    // The keypad as NumLock selects, its operators with codes of their own.
    {"us", 71, "Numpad7", "Home", false, kNoDigitElsewhere, 36},
    {"us", 71, "Numpad7", "Home", true, kNoDigitElsewhere, 103},
    {"us", 71, "Numpad7", "7", true, kNoDigitElsewhere, 103},
    {"us", 76, "Numpad5", "Clear", false, kNoDigitElsewhere, 12},
    {"us", 82, "Numpad0", "Insert", false, kNoDigitElsewhere, 45},
    {"us", 82, "Numpad0", "0", true, kNoDigitElsewhere, 96},
    {"us", 83, "NumpadDecimal", "Delete", false, kNoDigitElsewhere, 46},
    {"us", 83, "NumpadDecimal", ".", true, kNoDigitElsewhere, 110},
    {"us", 55, "NumpadMultiply", "*", true, kNoDigitElsewhere, 106},
    {"us", 78, "NumpadAdd", "+", false, kNoDigitElsewhere, 107},
    {"us", 74, "NumpadSubtract", "-", false, kNoDigitElsewhere, 109},
    {"us", 98, "NumpadDivide", "/", false, kNoDigitElsewhere, 111},
    {"us", 96, "NumpadEnter", "Enter", false, kNoDigitElsewhere, 13},
    // Keys that do something rather than type.
    {"us", 28, "Enter", "Enter", false, kNoDigitElsewhere, 13},
    {"us", 57, "Space", " ", false, kNoDigitElsewhere, 32},
    {"us", 1, "Escape", "Escape", false, kNoDigitElsewhere, 27},
    {"us", 14, "Backspace", "Backspace", false, kNoDigitElsewhere, 8},
    {"us", 105, "ArrowLeft", "ArrowLeft", false, kNoDigitElsewhere, 37},
    {"us", 108, "ArrowDown", "ArrowDown", true, kNoDigitElsewhere, 40},
    {"us", 102, "Home", "Home", false, kNoDigitElsewhere, 36},
    {"us", 59, "F1", "F1", false, kNoDigitElsewhere, 112},
    {"us", 88, "F12", "F12", false, kNoDigitElsewhere, 123},
    {"us", 194, "F24", "F24", false, kNoDigitElsewhere, 135},
    {"us", 42, "ShiftLeft", "Shift", false, kNoDigitElsewhere, 16},
    {"us", 100, "AltRight", "AltGraph", false, kNoDigitElsewhere, 18},
    {"us", 125, "MetaLeft", "Meta", false, kNoDigitElsewhere, 91},
    {"us", 126, "MetaRight", "Meta", false, kNoDigitElsewhere, 92},
    {"us", 127, "ContextMenu", "ContextMenu", false, kNoDigitElsewhere, 93},
    {"us", 99, "PrintScreen", "PrintScreen", false, kNoDigitElsewhere, -1},
};

}  // namespace

TEST(KeyTranslation, BothNamesOfAKeyGiveTheSameCode) {
  for (const Case& c : kCases) {
    const std::string where =
        std::string(c.layout) + " " + c.code + " printing \"" + c.printed + "\"" + (c.numLock ? " with NumLock" : "");
    const PhysicalKey byEvdev = PhysicalKeyOfEvdev(c.evdev), byCode = PhysicalKeyOfCode(c.code);
    ASSERT_NE(byCode, PhysicalKey::Unknown) << where;
    EXPECT_EQ(byEvdev, byCode) << where << ": evdev " << c.evdev;
    EXPECT_EQ(CodeOfPhysicalKey(byCode), c.code) << where;
    EXPECT_EQ(VirtualKeyOf(byCode, c.printed, c.numLock, c.digitElsewhere), c.want) << where;
  }
}

TEST(KeyTranslation, EveryKeyHasOneEvdevCodeAndOneName) {
  std::set<PhysicalKey> seen;
  for (int evdev = 0; evdev < 256; ++evdev) {
    const PhysicalKey k = PhysicalKeyOfEvdev(evdev);
    if (k == PhysicalKey::Unknown) continue;
    EXPECT_TRUE(seen.insert(k).second) << "evdev " << evdev << " repeats " << CodeOfPhysicalKey(k);
    EXPECT_EQ(PhysicalKeyOfCode(CodeOfPhysicalKey(k)), k) << evdev;
  }
  EXPECT_EQ(PhysicalKeyOfCode("NoSuchKey"), PhysicalKey::Unknown);
  EXPECT_EQ(PhysicalKeyOfEvdev(0), PhysicalKey::Unknown);
  EXPECT_EQ(VirtualKeyOf(PhysicalKey::Unknown, "", false), -1);
}

}  // namespace tq
