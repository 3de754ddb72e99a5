#pragma once

#include <array>
#include <cstdint>
#include <string>

struct xkb_state;

namespace tq {

/// The platform virtual-key code the game reads for the key with XKB key code `keycode` (evdev
/// code + 8) under the keymap and state of `state`: the letter or digit that the active layout
/// (and its group) puts on the key with no modifier, so Shift, Caps Lock and AltGr never change
/// it; the keypad as NumLock selects; every other key with its own code (188 comma, 36 Home, 106
/// keypad multiply, ...). -1 for a key the game never reads.
int VirtualKeyOfKey(xkb_state* state, uint32_t keycode);

/// The virtual-key code of an XKB keysym that names its key wherever it lies (letters, digits,
/// Enter, arrows, the keypad, F1..F24, the punctuation a US key types); -1 for any other keysym.
int VirtualKeyOfKeysym(uint32_t keysym);

/// The letters the active layout (and group) of `state` puts on the three letter rows of the
/// keyboard, top to bottom, in the keys' order: a key with no letter is a space (kept between
/// letters, so every letter stays over its key), trailing ones are left off. "QWERTZUIOP",
/// "ASDFGHJKL", "YXCVBNM" for German; "   PYFGCRL", "AOEUIDHTNS", " QJKXBMWVZ" for Dvorak.
std::array<std::string, 3> LetterRowsOf(xkb_state* state);

}  // namespace tq
