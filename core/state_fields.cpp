#include "core/state_fields.h"

#include <limits>

#include "core/media.h"

namespace tq {

namespace {
using T = FieldRef::Type;
constexpr double kI16Min = std::numeric_limits<int16_t>::min(), kI16Max = std::numeric_limits<int16_t>::max();
constexpr double kCellMax = kMapCells - 1;

// A 16-bit number; fields that pick a cell, a table row or a picture, or divide, take only the
// values the game gives them (`lo`..`hi`), others their type's whole range.
FieldRef f(const char* n, int16_t& v, double lo = kI16Min, double hi = kI16Max) { return {n, T::I16, &v, -1, lo, hi}; }
FieldRef f(const char* n, int32_t& v) {
  return {n, T::I32, &v, -1, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()};
}
FieldRef f(const char* n, float& v, double lo, double hi) { return {n, T::F32, &v, -1, lo, hi}; }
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
}  // namespace

std::vector<FieldRef> StateFields(GameState& s) {
  return {
      f("heroName", s.heroName),
      f("chapter", s.chapter, 0, 4),
      f("playerCell", s.playerCell, 0, kCellMax),
      f("strength", s.strength),
      f("endurance", s.endurance),
      f("intelligence", s.intelligence),
      f("maxLife", s.maxLife),
      f("life", s.life),
      f("mana", s.mana),
      f("spareSavedValue", s.spareSavedValue),
      f("maxMana", s.maxMana),
      f("level", s.level),
      f("experience", s.experience),
      f("nextLevelExperience", s.nextLevelExperience),
      f("gold", s.gold),
      f("portraitIndex", s.portraitIndex, 0, 3),
      f("abilities", s.abilities),
      f("abilityNames", s.abilityNames),
      f("spellManaCost", s.spellManaCost),
      f("spellUsable", s.spellUsable),
      f("storyFlags", s.storyFlags),
      f("weaponBonus", s.weaponBonus),
      f("armourBonus", s.armourBonus),
      f("vitalityItemBonus", s.vitalityItemBonus),
      f("spellItemBonus", s.spellItemBonus),
      f("weaponKind", s.weaponKind, 0, 2),
      f("armourKind", s.armourKind, 0, 5),
      f("vitalityItemKind", s.vitalityItemKind, 0, 8),
      f("spellItemKind", s.spellItemKind, 0, 11),
      f("lifePotions", s.lifePotions),
      f("manaPotions", s.manaPotions),
      f("inDialogue", s.inDialogue),
      f("inCombat", s.inCombat),
      f("talkCell", s.talkCell, 0, kCellMax),
      f("dialogueStep", s.dialogueStep, 0, kI16Max),
      f("dialogueLine", s.dialogueLine),
      f("encounterCell", s.encounterCell, 0, kCellMax),
      f("encounterOnGrass", s.encounterOnGrass),
      f("soundOn", s.soundOn),
      f("musicOn", s.musicOn),
      f("currentMusic", s.currentMusic, 0, kMediaCount - 1),
      f("difficultyFactor", s.difficultyFactor, 1, kI16Max),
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
}

}  // namespace tq
