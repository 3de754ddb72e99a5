// The letters printed on the keys: real layouts compiled from their names, every key of the letter
// and number rows under every modifier, the keypad with and without NumLock, the other keys.
#include "app/key_mapping.h"

#include <gtest/gtest.h>
#include <xkbcommon/xkbcommon-names.h>
#include <xkbcommon/xkbcommon.h>

#include <string>
#include <vector>

namespace tq {

namespace {

// A keymap compiled from layout names, as an X server with `setxkbmap LAYOUT` would have it.
class Layout {
 public:
  explicit Layout(const char* layout, const char* variant = "") {
    context_ = xkb_context_new(XKB_CONTEXT_NO_FLAGS);
    const xkb_rule_names names{"evdev", "pc105", layout, variant, ""};
    keymap_ = context_ ? xkb_keymap_new_from_names(context_, &names, XKB_KEYMAP_COMPILE_NO_FLAGS) : nullptr;
    state_ = keymap_ ? xkb_state_new(keymap_) : nullptr;
  }
  ~Layout() {
    xkb_state_unref(state_);
    xkb_keymap_unref(keymap_);
    xkb_context_unref(context_);
  }
  bool ok() const { return state_ != nullptr; }
  xkb_state* state() const { return state_; }

  /// Holds the modifiers named (Shift, Lock, Mod5 = AltGr, ...) and selects layout group `group`.
  void hold(const std::vector<const char*>& mods, uint32_t group = 0) {
    xkb_mod_mask_t mask = 0;
    for (const char* m : mods) mask |= 1u << xkb_keymap_mod_get_index(keymap_, m);
    xkb_state_update_mask(state_, mask, 0, 0, 0, 0, group);
  }
  int vk(const std::string& keyName) {
    const xkb_keycode_t code = xkb_keymap_key_by_name(keymap_, keyName.c_str());
    EXPECT_NE(code, XKB_KEYCODE_INVALID) << keyName;
    return VirtualKeyOfKey(state_, code);
  }

 private:
  xkb_context* context_ = nullptr;
  xkb_keymap* keymap_ = nullptr;
  xkb_state* state_ = nullptr;
};

// What a key's label means for its code: a letter or digit its own code, punctuation the code of
// that character, '*' a key of its own that is no letter (it reaches the game as a wrong key).
int expectedCode(char label) {
  if ((label >= 'A' && label <= 'Z') || (label >= '0' && label <= '9')) return label;
  const std::string punct = ";=,-./`[\\]'";
  const int codes[] = {186, 187, 188, 189, 190, 191, 192, 219, 220, 221, 222};
  if (auto at = punct.find(label); at != std::string::npos) return codes[at];
  return -2;  // '*'
}

struct Rows {
  const char* layout;
  const char* variant;
  std::string numbers, top, home, bottom;  ///< AE01..AE12, AD01..AD12, AC01..AC11, AB01..AB10
};

const Rows kLayouts[] = {
    {"us", "", "1234567890-=", "QWERTYUIOP[]", "ASDFGHJKL;'", "ZXCVBNM,./"},
    {"pl", "", "1234567890-=", "QWERTYUIOP[]", "ASDFGHJKL;'", "ZXCVBNM,./"},
    {"pl", "qwertz", "1234567890+'", "QWERTZUIOP**", "ASDFGHJKL**", "YXCVBNM,.-"},
    {"de", "", "1234567890**", "QWERTZUIOP*=", "ASDFGHJKL**", "YXCVBNM,.-"},
    {"fr", "", "1234567890*=", "AZERTYUIOP**", "QSDFGHJKLM*", "WXCVBN,;**"},
    {"us", "dvorak", "1234567890[]", "',.PYFGCRL/=", "AOEUIDHTNS-", ";QJKXBMWVZ"},
    {"cz", "", "1234567890=*", "QWERTZUIOP**", "ASDFGHJKL**", "YXCVBNM,.-"},
};

std::string keyName(const char* row, int i) {
  const std::string n = std::to_string(i + 1);
  return std::string(row) + (n.size() < 2 ? "0" : "") + n;
}

}  // namespace

TEST(KeyMapping, EveryKeyTypesItsBaseLevelUnderEveryModifier) {
  const std::vector<std::vector<const char*>> modifierSets = {
      {},
      {XKB_MOD_NAME_SHIFT},
      {XKB_MOD_NAME_CAPS},
      {"Mod5"},  // AltGr: ą, ś, ź on the Polish layout
      {XKB_MOD_NAME_SHIFT, "Mod5"},
      {XKB_MOD_NAME_SHIFT, XKB_MOD_NAME_CAPS},
      {XKB_MOD_NAME_CTRL, XKB_MOD_NAME_ALT},
      {XKB_MOD_NAME_NUM},
  };
  for (const Rows& rows : kLayouts) {
    Layout layout(rows.layout, rows.variant);
    ASSERT_TRUE(layout.ok()) << rows.layout << "(" << rows.variant << ")";
    for (const auto& mods : modifierSets) {
      layout.hold(mods);
      for (auto [row, labels] : {std::pair{"AE", &rows.numbers}, std::pair{"AD", &rows.top},
                                 std::pair{"AC", &rows.home}, std::pair{"AB", &rows.bottom}}) {
        for (int i = 0; i < static_cast<int>(labels->size()); ++i) {
          const std::string key = keyName(row, i);
          const int got = layout.vk(key), want = expectedCode((*labels)[i]);
          const std::string where = std::string(rows.layout) + "(" + rows.variant + ") " + key + " with " +
                                    std::to_string(mods.size()) + " modifiers: " + std::to_string(got);
          if (want == -2) {
            // A key of its own: it reaches the game, and as no letter, digit or keypad letter.
            EXPECT_GE(got, 186) << where;
            EXPECT_LE(got, 226) << where;
          } else {
            EXPECT_EQ(got, want) << where;
          }
        }
      }
    }
  }
}

TEST(KeyMapping, LetterRowsAreTheLayoutsOwn) {
  // The Statystyki keyboard: each row's letters over their keys, other keys blank, none trailing.
  auto lettersOnly = [](std::string row) {
    for (char& c : row)
      if (c < 'A' || c > 'Z') c = ' ';
    return row.erase(row.find_last_not_of(' ') + 1);
  };
  for (const Rows& rows : kLayouts) {
    Layout layout(rows.layout, rows.variant);
    ASSERT_TRUE(layout.ok());
    const auto got = LetterRowsOf(layout.state());
    const std::array<std::string, 3> want{lettersOnly(rows.top), lettersOnly(rows.home), lettersOnly(rows.bottom)};
    EXPECT_EQ(got, want) << rows.layout << "(" << rows.variant << ")";
  }
}

TEST(KeyMapping, LayoutGroupChoosesTheLetters) {
  Layout layout("us,de");
  ASSERT_TRUE(layout.ok());
  layout.hold({}, 0);
  EXPECT_EQ(layout.vk("AB01"), 'Z');
  EXPECT_EQ(layout.vk("AD06"), 'Y');
  layout.hold({XKB_MOD_NAME_SHIFT}, 1);
  EXPECT_EQ(layout.vk("AB01"), 'Y');
  EXPECT_EQ(layout.vk("AD06"), 'Z');
  EXPECT_EQ(layout.vk("AB08"), 188);
}

TEST(KeyMapping, KeypadFollowsNumLockOtherKeysHaveTheirOwnCodes) {
  struct Case {
    const char* key;
    int withoutNumLock, withNumLock;
  };
  const Case cases[] = {
      {"KP7", 36, 103},   {"KP8", 38, 104},   {"KP9", 33, 105},   {"KP4", 37, 100},   {"KP5", 12, 101},
      {"KP6", 39, 102},   {"KP1", 35, 97},    {"KP2", 40, 98},    {"KP3", 34, 99},    {"KP0", 45, 96},
      {"KPDL", 46, 110},  {"KPMU", 106, 106}, {"KPAD", 107, 107}, {"KPSU", 109, 109}, {"KPDV", 111, 111},
      {"KPEN", 13, 13},   {"HOME", 36, 36},   {"END", 35, 35},    {"INS", 45, 45},    {"DELE", 46, 46},
      {"PGUP", 33, 33},   {"PGDN", 34, 34},   {"MENU", 93, 93},   {"SPCE", 32, 32},   {"RTRN", 13, 13},
      {"ESC", 27, 27},    {"LEFT", 37, 37},   {"UP", 38, 38},     {"RGHT", 39, 39},   {"DOWN", 40, 40},
      {"FK01", 112, 112}, {"FK11", 122, 122}, {"FK12", 123, 123}, {"PAUS", 19, 19},   {"LFSH", 16, 16},
      {"LCTL", 17, 17},   {"LALT", 18, 18},   {"RALT", 18, 18},   {"CAPS", 20, 20},   {"TAB", 9, 9},
      {"BKSP", 8, 8},     {"LSGT", 226, 226},
  };
  // The German keypad's decimal key types a comma; it is still the keypad's decimal key.
  for (const char* name : {"pl", "de"}) {
    Layout layout(name);
    ASSERT_TRUE(layout.ok());
    for (const Case& c : cases) {
      layout.hold({XKB_MOD_NAME_SHIFT});
      EXPECT_EQ(layout.vk(c.key), c.withoutNumLock) << name << " " << c.key;
      layout.hold({XKB_MOD_NAME_NUM});
      EXPECT_EQ(layout.vk(c.key), c.withNumLock) << name << " " << c.key << " with NumLock";
    }
  }
}

}  // namespace tq
