// The cost of turning a key press into the game's key code: the event's modifiers and layout
// group set on the keymap's state, then the base-level lookup, as the window does for every key.
#include <benchmark/benchmark.h>
#include <xkbcommon/xkbcommon.h>

#include <vector>

#include "app/key_mapping.h"

namespace tq {
namespace {

struct BenchLayout {
  explicit BenchLayout(const char* layout) {
    const xkb_rule_names names{"evdev", "pc105", layout, "", ""};
    context = xkb_context_new(XKB_CONTEXT_NO_FLAGS);
    keymap = xkb_keymap_new_from_names(context, &names, XKB_KEYMAP_COMPILE_NO_FLAGS);
    state = xkb_state_new(keymap);
  }
  ~BenchLayout() {
    xkb_state_unref(state);
    xkb_keymap_unref(keymap);
    xkb_context_unref(context);
  }
  xkb_context* context;
  xkb_keymap* keymap;
  xkb_state* state;
};

// Keys pressed one after another with the X modifier state each event carries.
void mapKeys(benchmark::State& s, const char* layout, const std::vector<uint32_t>& codes, uint32_t mods) {
  BenchLayout l(layout);
  if (l.state == nullptr) {
    s.SkipWithError("no keymap");
    return;
  }
  size_t i = 0;
  for (auto _ : s) {
    xkb_state_update_mask(l.state, mods & 0xff, 0, 0, 0, 0, (mods >> 13) & 3);
    benchmark::DoNotOptimize(VirtualKeyOfKey(l.state, codes[i]));
    i = (i + 1) % codes.size();
  }
}

// The letter keys of the three letter rows.
std::vector<uint32_t> letterKeys() {
  std::vector<uint32_t> codes;
  for (uint32_t c = 24; c <= 33; ++c) codes.push_back(c);
  for (uint32_t c = 38; c <= 46; ++c) codes.push_back(c);
  for (uint32_t c = 52; c <= 58; ++c) codes.push_back(c);
  return codes;
}

void BM_KeyMappingLetterPl(benchmark::State& s) { mapKeys(s, "pl", letterKeys(), 0); }
BENCHMARK(BM_KeyMappingLetterPl);

// AltGr held (Mod5): ą ś ź ... still give their base letters.
void BM_KeyMappingAltGrLetterPl(benchmark::State& s) { mapKeys(s, "pl", letterKeys(), 0x80); }
BENCHMARK(BM_KeyMappingAltGrLetterPl);

// Every key code of a keyboard, on French: the number row's digits are found on a higher level,
// keys without a letter fall back to their place.
void BM_KeyMappingEveryKeyFr(benchmark::State& s) {
  std::vector<uint32_t> codes;
  for (uint32_t c = 9; c <= 135; ++c) codes.push_back(c);
  mapKeys(s, "fr", codes, 0x01);
}
BENCHMARK(BM_KeyMappingEveryKeyFr);

}  // namespace
}  // namespace tq
