#pragma once

#include <string_view>

namespace tq {

/// A key of the keyboard by its place, whatever the layout prints on it; named as the browser's
/// KeyboardEvent.code names it ("KeyA", "Digit1", "Numpad5", "ArrowLeft", ...).
enum class PhysicalKey {
  Unknown,  ///< a key the game knows no place for
#define TQ_KEY(name, evdev, usCode) name,
#include "core/physical_keys.inc"
#undef TQ_KEY
};

/// The key at Linux evdev code `code` (the X key code less 8); Unknown for any other code.
PhysicalKey PhysicalKeyOfEvdev(int code);

/// The key a browser names `code` (KeyboardEvent.code: "KeyZ", "Numpad0", "Comma"); Unknown for
/// any other name.
PhysicalKey PhysicalKeyOfCode(std::string_view code);

/// The browser's name of a key ("KeyZ"); empty for Unknown.
std::string_view CodeOfPhysicalKey(PhysicalKey key);

/// What a shell knows of a key's other levels: whether it types a digit there.
enum : int {
  kNoDigitElsewhere = 0,        ///< the key types no digit on any level
  kDigitElsewhereUnknown = -1,  ///< the shell cannot tell (a browser sees one level at a time)
};

/// The game's key code (the platform's virtual-key code) for a key press, from the key's place and
/// what the active layout prints on it:
/// - `printed`: what the key types with no modifier, as KeyboardEvent.key gives it: one character
///   in UTF-8 ("z", "&", "ö") or a key name ("Enter", "ArrowLeft", "Home", "F1", "Shift");
/// - `numLock`: NumLock is on, so the keypad types its digits;
/// - `digitElsewhere`: the digit ('0'..'9') the key types on another level (the French and Czech
///   number rows), kNoDigitElsewhere or kDigitElsewhereUnknown.
/// A letter or digit is its own code (A-Z 65-90, 0-9 48-57) on whatever key the layout puts it, so
/// QWERTZ and AZERTY keys type what is printed on them; the keypad gives 96-105 and 110 as NumLock
/// selects; punctuation its character's code (188 comma, 189 minus, ...); other keys their own
/// code (13 Enter, 36 Home, 112 F1, ...); a key printing nothing the game can name (the German Ö, a
/// dead accent, a Cyrillic letter) the code of the US key at its place. -1 for a key the game never
/// reads.
int VirtualKeyOf(PhysicalKey key, std::string_view printed, bool numLock, int digitElsewhere = kDigitElsewhereUnknown);

}  // namespace tq
