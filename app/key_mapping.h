#pragma once

#include <array>
#include <cstdint>
#include <string>

struct xkb_state;

namespace tq {

/// The platform virtual-key code the game reads for the key with XKB key code `keycode` (evdev
/// code + 8) under the keymap and state of `state`: what the active layout (and its group) prints
/// on the key with no modifier, read from xkb, turned into the game's code by the core's rule
/// (VirtualKeyOf in core/key_translation.h). -1 for a key the game never reads.
int VirtualKeyOfKey(xkb_state* state, uint32_t keycode);

/// What an XKB keysym types, as a browser's KeyboardEvent.key would say it: one UTF-8 character
/// ("z", "&", "ö") or a key name ("Enter", "Home", "F1"); empty for a keysym the game cannot name.
std::string KeyValueOfKeysym(uint32_t keysym);

/// The letters the active layout (and group) of `state` puts on the three letter rows of the
/// keyboard, top to bottom, in the keys' order: a key with no letter is a space (kept between
/// letters, so every letter stays over its key), trailing ones are left off. "QWERTZUIOP",
/// "ASDFGHJKL", "YXCVBNM" for German; "   PYFGCRL", "AOEUIDHTNS", " QJKXBMWVZ" for Dvorak.
std::array<std::string, 3> LetterRowsOf(xkb_state* state);

}  // namespace tq
