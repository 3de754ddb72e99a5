#include "app/key_mapping.h"

#include <xkbcommon/xkbcommon.h>

namespace tq {

namespace {

bool isKeypadDigitKey(xkb_keysym_t s) {
  return (s >= XKB_KEY_KP_0 && s <= XKB_KEY_KP_9) || s == XKB_KEY_KP_Decimal || s == XKB_KEY_KP_Separator;
}

// The code of the key at its place on a US keyboard, for keys whose base level says nothing the
// game can name (the German Ö, a dead accent, a Cyrillic letter): the platform numbers such keys
// by where they lie.
int virtualKeyOfPlace(uint32_t keycode) {
  static constexpr char kLetterRows[][14] = {
      "QWERTYUIOP",  // key codes 24..33
      "ASDFGHJKL",   // 38..46
      "ZXCVBNM",     // 52..58
  };
  if (keycode >= 10 && keycode <= 19) return keycode == 19 ? '0' : static_cast<int>('1' + (keycode - 10));
  if (keycode >= 24 && keycode <= 33) return kLetterRows[0][keycode - 24];
  if (keycode >= 38 && keycode <= 46) return kLetterRows[1][keycode - 38];
  if (keycode >= 52 && keycode <= 58) return kLetterRows[2][keycode - 52];
  switch (keycode) {
    case 20:
      return 189;  // - _
    case 21:
      return 187;  // = +
    case 34:
      return 219;  // [ {
    case 35:
      return 221;  // ] }
    case 47:
      return 186;  // ; :
    case 48:
      return 222;  // ' "
    case 49:
      return 192;  // ` ~
    case 51:
      return 220;  // backslash |
    case 59:
      return 188;  // , <
    case 60:
      return 190;  // . >
    case 61:
      return 191;  // / ?
    case 94:
      return 226;  // the extra key beside the left Shift of European keyboards
    default:
      return -1;
  }
}

// A key whose base level is neither a letter nor a digit but which types a digit on another
// level is a digit key: the French and Czech number rows ("&" over 1, "-" over 6 on the French).
int digitOnAnyLevel(xkb_keymap* keymap, uint32_t keycode, xkb_layout_index_t layout) {
  const xkb_level_index_t levels = xkb_keymap_num_levels_for_key(keymap, keycode, layout);
  for (xkb_level_index_t level = 1; level < levels; ++level) {
    const xkb_keysym_t* syms = nullptr;
    if (xkb_keymap_key_get_syms_by_level(keymap, keycode, layout, level, &syms) == 1 && syms[0] >= XKB_KEY_0 &&
        syms[0] <= XKB_KEY_9)
      return static_cast<int>(syms[0]);
  }
  return -1;
}

}  // namespace

int VirtualKeyOfKeysym(uint32_t s) {
  if (s >= XKB_KEY_a && s <= XKB_KEY_z) return static_cast<int>('A' + (s - XKB_KEY_a));
  if (s >= XKB_KEY_A && s <= XKB_KEY_Z) return static_cast<int>(s);
  if (s >= XKB_KEY_0 && s <= XKB_KEY_9) return static_cast<int>(s);
  if (s >= XKB_KEY_F1 && s <= XKB_KEY_F24) return static_cast<int>(112 + (s - XKB_KEY_F1));
  if (s >= XKB_KEY_KP_0 && s <= XKB_KEY_KP_9) return static_cast<int>(96 + (s - XKB_KEY_KP_0));
  switch (s) {
    case XKB_KEY_space:
    case XKB_KEY_KP_Space:
      return 32;
    case XKB_KEY_Return:
    case XKB_KEY_KP_Enter:
      return 13;
    case XKB_KEY_BackSpace:
      return 8;
    case XKB_KEY_Tab:
    case XKB_KEY_ISO_Left_Tab:
    case XKB_KEY_KP_Tab:
      return 9;
    case XKB_KEY_Escape:
      return 27;
    case XKB_KEY_Shift_L:
    case XKB_KEY_Shift_R:
      return 16;
    case XKB_KEY_Control_L:
    case XKB_KEY_Control_R:
      return 17;
    case XKB_KEY_Alt_L:
    case XKB_KEY_Alt_R:
    case XKB_KEY_Meta_L:
    case XKB_KEY_Meta_R:
    case XKB_KEY_ISO_Level3_Shift:  // AltGr
      return 18;
    case XKB_KEY_Pause:
      return 19;
    case XKB_KEY_Caps_Lock:
      return 20;
    case XKB_KEY_Prior:
    case XKB_KEY_KP_Prior:
      return 33;
    case XKB_KEY_Next:
    case XKB_KEY_KP_Next:
      return 34;
    case XKB_KEY_End:
    case XKB_KEY_KP_End:
      return 35;
    case XKB_KEY_Home:
    case XKB_KEY_KP_Home:
      return 36;
    case XKB_KEY_Left:
    case XKB_KEY_KP_Left:
      return 37;
    case XKB_KEY_Up:
    case XKB_KEY_KP_Up:
      return 38;
    case XKB_KEY_Right:
    case XKB_KEY_KP_Right:
      return 39;
    case XKB_KEY_Down:
    case XKB_KEY_KP_Down:
      return 40;
    case XKB_KEY_Insert:
    case XKB_KEY_KP_Insert:
      return 45;
    case XKB_KEY_Delete:
    case XKB_KEY_KP_Delete:
      return 46;
    case XKB_KEY_KP_Begin:  // the keypad's 5 without NumLock
    case XKB_KEY_Clear:
      return 12;
    case XKB_KEY_Super_L:
      return 91;
    case XKB_KEY_Super_R:
      return 92;
    case XKB_KEY_Menu:
      return 93;
    case XKB_KEY_KP_Multiply:
      return 106;
    case XKB_KEY_KP_Add:
      return 107;
    case XKB_KEY_KP_Subtract:
      return 109;
    case XKB_KEY_KP_Decimal:
    case XKB_KEY_KP_Separator:  // the keypad's decimal key of layouts with a decimal comma
      return 110;
    case XKB_KEY_KP_Divide:
      return 111;
    case XKB_KEY_Num_Lock:
      return 144;
    case XKB_KEY_Scroll_Lock:
      return 145;
    // Punctuation is named by the character it types, wherever the layout puts it.
    case XKB_KEY_semicolon:
      return 186;
    case XKB_KEY_equal:
    case XKB_KEY_plus:
      return 187;
    case XKB_KEY_comma:
      return 188;
    case XKB_KEY_minus:
      return 189;
    case XKB_KEY_period:
      return 190;
    case XKB_KEY_slash:
      return 191;
    case XKB_KEY_grave:
      return 192;
    case XKB_KEY_bracketleft:
      return 219;
    case XKB_KEY_backslash:
      return 220;
    case XKB_KEY_bracketright:
      return 221;
    case XKB_KEY_apostrophe:
      return 222;
    default:
      return -1;
  }
}

int VirtualKeyOfKey(xkb_state* state, uint32_t keycode) {
  xkb_keymap* keymap = xkb_state_get_keymap(state);
  const xkb_layout_index_t layout = xkb_state_key_get_layout(state, keycode);
  if (layout == XKB_LAYOUT_INVALID) return virtualKeyOfPlace(keycode);
  const xkb_keysym_t* syms = nullptr;
  if (xkb_keymap_key_get_syms_by_level(keymap, keycode, layout, 0, &syms) < 1) return virtualKeyOfPlace(keycode);
  xkb_keysym_t base = syms[0];

  // The keypad's digits need NumLock; without it the same keys are Home, the arrows and so on.
  if (xkb_state_mod_name_is_active(state, XKB_MOD_NAME_NUM, XKB_STATE_MODS_EFFECTIVE) > 0) {
    const xkb_keysym_t* numSyms = nullptr;
    if (xkb_keymap_key_get_syms_by_level(keymap, keycode, layout, 1, &numSyms) == 1 && isKeypadDigitKey(numSyms[0]))
      base = numSyms[0];
  }

  const bool letterOrDigit = (base >= XKB_KEY_a && base <= XKB_KEY_z) || (base >= XKB_KEY_A && base <= XKB_KEY_Z) ||
                             (base >= XKB_KEY_0 && base <= XKB_KEY_9);
  if (!letterOrDigit)
    if (int digit = digitOnAnyLevel(keymap, keycode, layout); digit >= 0) return digit;
  if (int vk = VirtualKeyOfKeysym(base); vk >= 0) return vk;
  return virtualKeyOfPlace(keycode);
}

std::array<std::string, 3> LetterRowsOf(xkb_state* state) {
  std::array<std::string, 3> rows;
  xkb_keymap* keymap = xkb_state_get_keymap(state);
  const struct {
    const char* name;
    int keys;
  } places[] = {{"AD", 12}, {"AC", 11}, {"AB", 10}};
  for (int row = 0; row < 3; ++row) {
    for (int k = 1; k <= places[row].keys; ++k) {
      const std::string name = std::string(places[row].name) + (k < 10 ? "0" : "") + std::to_string(k);
      const xkb_keycode_t code = xkb_keymap_key_by_name(keymap, name.c_str());
      const int vk = code == XKB_KEYCODE_INVALID ? -1 : VirtualKeyOfKey(state, code);
      rows[row] += vk >= 'A' && vk <= 'Z' ? static_cast<char>(vk) : ' ';
    }
    rows[row].erase(rows[row].find_last_not_of(' ') + 1);
  }
  return rows;
}

}  // namespace tq
