/*
 * Translates XKB keys into the game's key vocabulary. KeyValueOfKeysym turns one keysym into a
 * browser-style key value. VirtualKeyOfKey reads three things from a key and hands them to the
 * core's VirtualKeyOf: its base-level keysym, whether NumLock applies to it, and any digit it
 * types on a higher level. LetterRowsOf runs the named keys of the three letter rows through
 * VirtualKeyOfKey to learn which letter the layout puts on each. Every function reads the keymap
 * and active layout from the xkb_state it is given, so the caller sets that state's layout first.
 */
#include "app/key_mapping.h"

#include <xkbcommon/xkbcommon.h>

#include "core/key_translation.h"

namespace tq {

namespace {

bool isKeypadDigitKey(xkb_keysym_t s) {
  // The keypad's decimal keysyms count as digits here, so a key whose NumLock level is either
  // decimal key (point or comma) is also a NumLock key.
  return (s >= XKB_KEY_KP_0 && s <= XKB_KEY_KP_9) || s == XKB_KEY_KP_Decimal || s == XKB_KEY_KP_Separator;
}

// A digit the key types on a level above its base: the French and Czech number rows.
int digitOnAnyLevel(xkb_keymap* keymap, uint32_t keycode, xkb_layout_index_t layout) {
  const xkb_level_index_t levels = xkb_keymap_num_levels_for_key(keymap, keycode, layout);
  // The loop starts at level 1 because the base level is read by VirtualKeyOfKey itself, and it
  // takes only levels with exactly one keysym. The first digit found wins: a key with "&" on its
  // base and "1" on level 1 returns XKB_KEY_1, which is the int '1' (0x31) because Latin keysyms
  // equal their code points.
  for (xkb_level_index_t level = 1; level < levels; ++level) {
    const xkb_keysym_t* syms = nullptr;
    if (xkb_keymap_key_get_syms_by_level(keymap, keycode, layout, level, &syms) == 1 && syms[0] >= XKB_KEY_0 &&
        syms[0] <= XKB_KEY_9)
      return static_cast<int>(syms[0]);
  }
  return kNoDigitElsewhere;
}

// Keysyms that name what their key does, under the names a browser gives those keys.
struct NamedKeysym {
  xkb_keysym_t sym;
  const char* name;
};
// The table is searched linearly, after the ASCII, keypad-digit and F-key ranges. Several keysyms
// share one name, so left and right modifiers and keypad and main-block keys give the same value.
constexpr NamedKeysym kNamedKeysyms[] = {
    {XKB_KEY_space, " "},
    {XKB_KEY_KP_Space, " "},
    {XKB_KEY_Return, "Enter"},
    {XKB_KEY_KP_Enter, "Enter"},
    {XKB_KEY_BackSpace, "Backspace"},
    {XKB_KEY_Tab, "Tab"},
    {XKB_KEY_ISO_Left_Tab, "Tab"},
    {XKB_KEY_KP_Tab, "Tab"},
    {XKB_KEY_Escape, "Escape"},
    {XKB_KEY_Shift_L, "Shift"},
    {XKB_KEY_Shift_R, "Shift"},
    {XKB_KEY_Control_L, "Control"},
    {XKB_KEY_Control_R, "Control"},
    {XKB_KEY_Alt_L, "Alt"},
    {XKB_KEY_Alt_R, "Alt"},
    {XKB_KEY_Meta_L, "Alt"},
    {XKB_KEY_Meta_R, "Alt"},
    {XKB_KEY_ISO_Level3_Shift, "AltGraph"},
    {XKB_KEY_Pause, "Pause"},
    {XKB_KEY_Caps_Lock, "CapsLock"},
    {XKB_KEY_Prior, "PageUp"},
    {XKB_KEY_KP_Prior, "PageUp"},
    {XKB_KEY_Next, "PageDown"},
    {XKB_KEY_KP_Next, "PageDown"},
    {XKB_KEY_End, "End"},
    {XKB_KEY_KP_End, "End"},
    {XKB_KEY_Home, "Home"},
    {XKB_KEY_KP_Home, "Home"},
    {XKB_KEY_Left, "ArrowLeft"},
    {XKB_KEY_KP_Left, "ArrowLeft"},
    {XKB_KEY_Up, "ArrowUp"},
    {XKB_KEY_KP_Up, "ArrowUp"},
    {XKB_KEY_Right, "ArrowRight"},
    {XKB_KEY_KP_Right, "ArrowRight"},
    {XKB_KEY_Down, "ArrowDown"},
    {XKB_KEY_KP_Down, "ArrowDown"},
    {XKB_KEY_Insert, "Insert"},
    {XKB_KEY_KP_Insert, "Insert"},
    {XKB_KEY_Delete, "Delete"},
    {XKB_KEY_KP_Delete, "Delete"},
    {XKB_KEY_KP_Begin, "Clear"},  // the keypad's 5 without NumLock
    {XKB_KEY_Clear, "Clear"},
    {XKB_KEY_Super_L, "Meta"},
    {XKB_KEY_Super_R, "Meta"},
    {XKB_KEY_Menu, "ContextMenu"},
    {XKB_KEY_Num_Lock, "NumLock"},
    {XKB_KEY_Scroll_Lock, "ScrollLock"},
    {XKB_KEY_KP_Multiply, "*"},
    {XKB_KEY_KP_Add, "+"},
    {XKB_KEY_KP_Subtract, "-"},
    {XKB_KEY_KP_Decimal, "."},
    {XKB_KEY_KP_Separator, ","},  // the keypad's decimal key of layouts with a decimal comma
    {XKB_KEY_KP_Divide, "/"},
};

}  // namespace

std::string KeyValueOfKeysym(uint32_t s) {
  // Printable ASCII keysyms equal their code points, so XKB_KEY_z (0x7a) gives "z".
  if (s >= 0x20 && s <= 0x7e) return std::string(1, static_cast<char>(s));  // ASCII keysyms are their characters
  // A keypad digit gives the same value as the main-row digit: KP_7 gives "7".
  if (s >= XKB_KEY_KP_0 && s <= XKB_KEY_KP_9) return std::string(1, static_cast<char>('0' + (s - XKB_KEY_KP_0)));
  // F1 to F24 are consecutive keysyms, so XKB_KEY_F5 is F1 + 4 and gives "F5".
  if (s >= XKB_KEY_F1 && s <= XKB_KEY_F24) return "F" + std::to_string(1 + (s - XKB_KEY_F1));
  for (const NamedKeysym& n : kNamedKeysyms)
    if (n.sym == s) return n.name;
  // Any other character the key types (ö, é, a Cyrillic letter): never one the game names.
  char utf8[8] = {};
  // Only characters at or above U+0080 are taken. A keysym with no character (utf32 0) or with an
  // ASCII control character gives nothing here, and the 8-byte buffer holds any UTF-8 character
  // plus its terminator.
  if (xkb_keysym_to_utf32(s) >= 0x80 && xkb_keysym_to_utf8(s, utf8, sizeof utf8) > 0) return utf8;
  return {};
}

// Reads the key's unmodified keysym in the state's layout and turns it into a key value. It adds
// the NumLock and higher-level-digit facts, and lets the core decide from those and the physical
// key.
int VirtualKeyOfKey(xkb_state* state, uint32_t keycode) {
  // XKB key codes are evdev codes plus 8, so subtracting 8 gives the physical key the core's table
  // knows.
  const PhysicalKey key = PhysicalKeyOfEvdev(static_cast<int>(keycode) - 8);
  xkb_keymap* keymap = xkb_state_get_keymap(state);
  const xkb_layout_index_t layout = xkb_state_key_get_layout(state, keycode);
  // With no layout, or below with no base keysym, the core decides from the physical key alone,
  // given an empty value.
  if (layout == XKB_LAYOUT_INVALID) return VirtualKeyOf(key, "", false, kNoDigitElsewhere);
  const xkb_keysym_t* syms = nullptr;
  if (xkb_keymap_key_get_syms_by_level(keymap, keycode, layout, 0, &syms) < 1)
    return VirtualKeyOf(key, "", false, kNoDigitElsewhere);
  // Level 0 is what the key types with no modifier, and only its first keysym is used.
  const xkb_keysym_t base = syms[0];

  // NumLock counts on the keys whose NumLock level is a keypad digit.
  bool numLock = false;
  // NumLock on its own is not enough: numLock stays false on every key whose level 1 is not a
  // keypad digit or decimal key, such as the main-row digits.
  if (xkb_state_mod_name_is_active(state, XKB_MOD_NAME_NUM, XKB_STATE_MODS_EFFECTIVE) > 0) {
    const xkb_keysym_t* numSyms = nullptr;
    numLock =
        xkb_keymap_key_get_syms_by_level(keymap, keycode, layout, 1, &numSyms) == 1 && isKeypadDigitKey(numSyms[0]);
  }
  return VirtualKeyOf(key, KeyValueOfKeysym(base), numLock, digitOnAnyLevel(keymap, keycode, layout));
}

// Each key is run through VirtualKeyOfKey, so a letter appears exactly when the game would read
// that key as that letter.
std::array<std::string, 3> LetterRowsOf(xkb_state* state) {
  std::array<std::string, 3> rows;
  xkb_keymap* keymap = xkb_state_get_keymap(state);
  const struct {
    const char* name;
    int keys;
  } places[] = {{"AD", 12}, {"AC", 11}, {"AB", 10}};
  for (int row = 0; row < 3; ++row) {
    for (int k = 1; k <= places[row].keys; ++k) {
      // The number is padded to two digits: row 0 with k=3 gives "AD03", and k=11 gives "AD11".
      const std::string name = std::string(places[row].name) + (k < 10 ? "0" : "") + std::to_string(k);
      const xkb_keycode_t code = xkb_keymap_key_by_name(keymap, name.c_str());
      const int vk = code == XKB_KEYCODE_INVALID ? -1 : VirtualKeyOfKey(state, code);
      // Only codes 'A' to 'Z' count as letters. A missing key (-1), a digit or punctuation becomes
      // a space, so later letters keep their column.
      rows[row] += vk >= 'A' && vk <= 'Z' ? static_cast<char>(vk) : ' ';
    }
    // Trailing spaces go. On an all-space row find_last_not_of gives npos, and npos + 1 wraps to
    // 0, leaving the row empty.
    rows[row].erase(rows[row].find_last_not_of(' ') + 1);
  }
  return rows;
}

}  // namespace tq
