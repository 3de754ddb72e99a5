// The autoplay player's fighting: it reads the letter cells, the bars and the hit flash, and
// types one key at a time at its speed, with its share of mistakes.
#include <algorithm>
#include <array>

#include "bot/autoplay.h"
#include "core/game.h"

namespace tq {

namespace {

// The extra-letter cell k of action 1..13, or nullptr past the row's end.
const Element* extraCell(const Screen& s, int action, int k) {
  switch (action) {
    case 1:
      return k < 3 ? &s.Label22[k] : nullptr;
    case 2:
      return k < 3 ? &s.Label23[k] : nullptr;
    case 3:
      return k < 3 ? &s.Label24[k] : nullptr;
    case 4:
      return k < 7 ? &s.Label27[k] : nullptr;
    case 5:
      return k < 7 ? &s.Label28[k] : nullptr;
    case 6:
      return k < 7 ? &s.Label25[k] : nullptr;
    case 7:
      return k < 7 ? &s.Label26[k] : nullptr;
    case 8:
      return k < 7 ? &s.Label29[k] : nullptr;
    case 9:
      return k < 7 ? &s.Label30[k] : nullptr;
    case 10:
      return k < 9 ? &s.Label31[k] : nullptr;
    case 11:
      return k < 9 ? &s.Label32[k] : nullptr;
    case 12:
      return k < 4 ? &s.Label33[k] : nullptr;
    case 13:
      return k < 4 ? &s.Label34[k] : nullptr;
    default:
      return nullptr;
  }
}

double fraction(const Element& fill, double full) { return full > 0 ? fill.width / full : 0; }

}  // namespace

int Autoplay::shownLength(int action) const {
  const Screen& s = game_.screen;
  if (!s.Label20[action - 1].visible) return 0;
  int n = 1;
  for (int k = 0; const Element* e = extraCell(s, action, k); ++k) {
    if (!e->visible) break;
    ++n;
  }
  return n;
}

int Autoplay::typedCount(int action) const {
  const Screen& s = game_.screen;
  if (!s.Label20[action - 1].sunken) return 0;
  int n = 1;
  for (int k = 0; const Element* e = extraCell(s, action, k); ++k) {
    if (!e->visible || !e->sunken) break;
    ++n;
  }
  return n;
}

char Autoplay::nextLetter(int action) const {
  const Screen& s = game_.screen;
  const int typed = typedCount(action);
  const Element* e = typed == 0 ? &s.Label20[action - 1] : extraCell(s, action, typed - 1);
  return e && !e->caption.empty() ? e->caption[0] : 'V';
}

int Autoplay::chooseAction() {
  const Screen& s = game_.screen;
  const int64_t gap = keyGap();
  auto alive = [&](int slot) { return s.Image6[slot].visible; };
  int aliveCount = 0;
  for (int slot = 0; slot < 3; ++slot) aliveCount += alive(slot) ? 1 : 0;
  if (aliveCount == 0) return 0;

  // How soon each enemy's blow lands, from the bar's movement since the last look.
  std::array<double, 3> msToLand{1e9, 1e9, 1e9};
  for (int slot = 0; slot < 3; ++slot) {
    if (!alive(slot) || s.Shape5[slot].visible) continue;
    const double full = s.Shape1[slot].width > 0 ? s.Shape1[slot].width : 1095;
    const double width = s.Shape2[slot].width;
    auto it = lastBarWidth_.find(slot);
    double perMs = 0.15;  // a guess until the bar has been seen moving
    if (it != lastBarWidth_.end()) {
      const int64_t seenAt = it->second >> 20, seenWidth = it->second & 0xFFFFF;
      if (now() > seenAt && width > seenWidth) perMs = (width - seenWidth) / static_cast<double>(now() - seenAt);
    }
    msToLand[slot] = (full - width) / std::max(perMs, 0.01);
  }

  // A blow about to land: block it if the block can be typed in time.
  int urgent = -1;
  for (int slot = 0; slot < 3; ++slot) {
    const int action = slot + 1;
    const int len = shownLength(action);
    if (!alive(slot) || len == 0 || typedCount(action) == len) continue;
    const double need = (len + 1.5) * gap;
    if (msToLand[slot] < need * 1.6 && (urgent < 0 || msToLand[slot] < msToLand[urgent])) urgent = slot;
  }
  if (urgent >= 0) return urgent + 1;

  const double life = fraction(s.Shape3[3], 855);
  if (life < 0.4 && shownLength(12) > 0) return 12;

  // Spells by their length: 4 missile, 6 paralysis, 8 fireball, 10 blessing.
  for (int action : {10, 11}) {
    const int len = shownLength(action);
    if (len == 8 && aliveCount >= 2) return action;
    if (len == 4) return action;
  }
  if (shownLength(13) > 0 && shownLength(10) == 0 && fraction(s.Shape3[4], 735) < 0.2) {
    bool anySpell = false;
    for (const std::string& n : s.List4.items)
      if (n == "Magiczny pocisk" || n == "Ognista kula") anySpell = true;
    if (anySpell) return 13;
  }

  // Attack: the enemy whose blow comes soonest if an attack can beat it, else the weakest.
  int target = -1;
  for (int slot = 0; slot < 3; ++slot) {
    if (!alive(slot)) continue;
    if (target < 0 || msToLand[slot] < msToLand[target]) target = slot;
  }
  const int shortA = 2 * target + 4, longA = 2 * target + 5;
  int a = shownLength(shortA) <= shownLength(longA) ? shortA : longA;
  int b = a == shortA ? longA : shortA;  // b is the longer one
  if (shownLength(a) == 0) std::swap(a, b);
  if (shownLength(a) == 0) return 0;
  // The longer attack hits harder per key; take it unless the blow would land first.
  if (shownLength(b) > 0 && (shownLength(b) + 1) * gap < msToLand[target] * 0.8) return b;
  return a;
}

void Autoplay::fightKey() {
  const Screen& s = game_.screen;
  // Keys during the hit flash are lost: wait it out. Also wait through the opening and the
  // victory pause, when there is nothing to type.
  if (s.Image9.visible && s.Image9.left > -900) {
    wait(40);
    return;
  }
  int current = 0;
  for (int action = 1; action <= 13; ++action) {
    const int len = shownLength(action);
    const int typed = typedCount(action);
    if (typed > 0 && typed < len) current = action;
  }
  if (current == 0) current = chooseAction();
  // Remember the bars for the speed estimate.
  for (int slot = 0; slot < 3; ++slot) lastBarWidth_[slot] = (now() << 20) | (s.Shape2[slot].width & 0xFFFFF);
  if (current == 0) {
    wait(50);
    return;
  }
  wait(keyGap());
  ++report_.keys;
  std::uniform_real_distribution<double> u(0.0, 1.0);
  if (typedCount(current) > 0 && u(rng_) > cfg_.accuracy) {
    key('V');  // a slip: no cell ever holds V, so this steps back one letter
    return;
  }
  // The screen may have changed during the wait (a blow landed, a block re-armed).
  const int typed = typedCount(current);
  const int len = shownLength(current);
  if (len == 0 || typed >= len) return;
  key(nextLetter(current));
}

}  // namespace tq
