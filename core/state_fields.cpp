#include "core/state_fields.h"

namespace tq {

namespace {
using T = FieldRef::Type;
FieldRef f(const char* n, int16_t& v) { return {n, T::I16, &v, -1}; }
FieldRef f(const char* n, int32_t& v) { return {n, T::I32, &v, -1}; }
FieldRef f(const char* n, float& v) { return {n, T::F32, &v, -1}; }
FieldRef f(const char* n, bool& v) { return {n, T::Bool, &v, -1}; }
FieldRef f(const char* n, std::string& v) { return {n, T::Str, &v, -1}; }
template <size_t N>
FieldRef f(const char* n, std::array<int16_t, N>& a) {
  return {n, T::I16, a.data(), static_cast<int>(N)};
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
      f("chapter", s.chapter),
      f("playerCell", s.playerCell),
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
      f("portraitIndex", s.portraitIndex),
      f("abilities", s.abilities),
      f("abilityNames", s.abilityNames),
      f("spellManaCost", s.spellManaCost),
      f("spellUsable", s.spellUsable),
      f("storyFlags", s.storyFlags),
      f("weaponBonus", s.weaponBonus),
      f("armourBonus", s.armourBonus),
      f("vitalityItemBonus", s.vitalityItemBonus),
      f("spellItemBonus", s.spellItemBonus),
      f("weaponKind", s.weaponKind),
      f("armourKind", s.armourKind),
      f("vitalityItemKind", s.vitalityItemKind),
      f("spellItemKind", s.spellItemKind),
      f("lifePotions", s.lifePotions),
      f("manaPotions", s.manaPotions),
      f("inDialogue", s.inDialogue),
      f("inCombat", s.inCombat),
      f("talkCell", s.talkCell),
      f("dialogueStep", s.dialogueStep),
      f("dialogueLine", s.dialogueLine),
      f("encounterCell", s.encounterCell),
      f("encounterOnGrass", s.encounterOnGrass),
      f("soundOn", s.soundOn),
      f("musicOn", s.musicOn),
      f("currentMusic", s.currentMusic),
      f("difficultyFactor", s.difficultyFactor),
      f("introStep", s.introStep),
      f("enemyPicture", s.enemyPicture),
      f("enemyDamage", s.enemyDamage),
      f("enemyMagicResist", s.enemyMagicResist),
      f("enemySpeed", s.enemySpeed),
      f("enemyMaxHealth", s.enemyMaxHealth),
      f("enemyHealth", s.enemyHealth),
      f("enemyReward", s.enemyReward),
      f("enemyArmour", s.enemyArmour),
      f("enemyAttackKind", s.enemyAttackKind),
      f("enemyBarStep", s.enemyBarStep),
      f("currentAction", s.currentAction),
      f("concentrationGuard", s.concentrationGuard),
      f("spellWeaponBonus", s.spellWeaponBonus),
  };
}

}  // namespace tq
