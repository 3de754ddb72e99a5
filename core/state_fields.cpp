#include "core/state_fields.h"

#include <algorithm>
#include <functional>
#include <limits>

#include "core/media.h"
#include "core/saved_fields.h"

namespace tq {

namespace {
using T = FieldRef::Type;
constexpr double kI16Min = std::numeric_limits<int16_t>::min(), kI16Max = std::numeric_limits<int16_t>::max();
constexpr double kCellMax = kMapCells - 1;

// A 16-bit number; fields that pick a cell, a table row or a picture, or divide, take only the
// values the game gives them (`lo`..`hi`), others their type's whole range.
FieldRef f(const char* n, int16_t& v, double lo = kI16Min, double hi = kI16Max) { return {n, T::I16, &v, -1, lo, hi}; }
FieldRef f(const char* n, int32_t& v, double lo = std::numeric_limits<int32_t>::min(),
           double hi = std::numeric_limits<int32_t>::max()) {
  return {n, T::I32, &v, -1, lo, hi};
}
FieldRef f(const char* n, float& v, double lo = std::numeric_limits<float>::lowest(),
           double hi = std::numeric_limits<float>::max()) {
  return {n, T::F32, &v, -1, lo, hi};
}
FieldRef f(const char* n, bool& v) { return {n, T::Bool, &v, -1}; }
FieldRef f(const char* n, std::string& v) { return {n, T::Str, &v, -1}; }
template <size_t N>
FieldRef f(const char* n, std::array<int16_t, N>& a, double lo = kI16Min, double hi = kI16Max) {
  return {n, T::I16, a.data(), static_cast<int>(N), lo, hi};
}
template <size_t N>
FieldRef f(const char* n, std::array<bool, N>& a) {
  return {n, T::Bool, a.data(), static_cast<int>(N)};
}
template <size_t N>
FieldRef f(const char* n, std::array<std::string, N>& a) {
  return {n, T::Str, a.data(), static_cast<int>(N)};
}

// A saved field with its runner range: ranged where the row says so, else the type's whole range.
template <typename Value>
FieldRef saved(const char* n, Value& v, RunnerRange r) {
  if constexpr (requires { f(n, v, r.lo, r.hi); })
    return r.whole ? f(n, v) : f(n, v, r.lo, r.hi);
  else
    return f(n, v);
}
}  // namespace

std::vector<FieldRef> StateFields(GameState& s) {
  std::vector<FieldRef> fields = {
#define TQ_SAVED(field, type, fileRule, runnerRange) saved(#field, s.field, runnerRange),
#include "core/saved_fields.inc"
#undef TQ_SAVED
      // The fields no save keeps.
      f("life", s.life),
      f("mana", s.mana),
      f("abilityNames", s.abilityNames),
      f("spellManaCost", s.spellManaCost),
      f("spellUsable", s.spellUsable),
      f("inDialogue", s.inDialogue),
      f("inCombat", s.inCombat),
      f("talkCell", s.talkCell, 0, kCellMax),
      f("dialogueStep", s.dialogueStep, 0, kI16Max),
      f("dialogueLine", s.dialogueLine),
      f("encounterCell", s.encounterCell, 0, kCellMax),
      f("encounterOnGrass", s.encounterOnGrass),
      f("currentMusic", s.currentMusic, 0, kMediaCount - 1),
      f("introStep", s.introStep, 0, kIntroLastStep),
      f("enemyPicture", s.enemyPicture, 0, 14),
      f("enemyDamage", s.enemyDamage),
      f("enemyMagicResist", s.enemyMagicResist),
      f("enemySpeed", s.enemySpeed),
      f("enemyMaxHealth", s.enemyMaxHealth),
      f("enemyHealth", s.enemyHealth),
      f("enemyReward", s.enemyReward),
      f("enemyArmour", s.enemyArmour),
      f("enemyAttackKind", s.enemyAttackKind, 0, 3),
      f("enemyBarStep", s.enemyBarStep),
      f("currentAction", s.currentAction, 0, 13),
      f("concentrationGuard", s.concentrationGuard),
      f("spellWeaponBonus", s.spellWeaponBonus),
  };
  // In the record's order, GameState's declaration order, which is its members' address order:
  // `dump` prints them so. (std::sort: the browser build's libc++ has no ranges algorithms.)
  std::sort(fields.begin(), fields.end(),
            [](const FieldRef& a, const FieldRef& b) { return std::less<const void*>{}(a.ptr, b.ptr); });
  return fields;
}

}  // namespace tq
