#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/typing_stats.h"

namespace tq {

constexpr int kIntroLastStep = 83;  ///< steps of the intro's cut-scene; the step with this number ends it
constexpr int kMapColumns = 33;     ///< columns of the chapter grid
constexpr int kMapRows = 20;        ///< rows of the chapter grid
constexpr int kMapCells = kMapColumns * kMapRows;  ///< 660 cells, cell = row * 33 + column
constexpr int kCellTwips = 360;                    ///< a map cell is 360 twips square
constexpr int kTileCodeCount = 23;                 ///< tile codes 0..22

/// The chapter map: tile code, the picture each cell shows and its fog cover.
struct MapGrid {
  std::array<int16_t, kMapCells> code{};     ///< tile code 0..22 (the cell's tag)
  std::array<int16_t, kMapCells> picture{};  ///< tile picture shown; differs from code only while monsters walk
  std::array<bool, kMapCells> fog{};         ///< true while the cell is still covered

  /// Sets a cell's code and the picture of that code.
  void setTile(int cell, int16_t tileCode) {
    code[cell] = tileCode;
    picture[cell] = tileCode;
  }
};

/// The one game record every handler reads and writes in place.
struct GameState {
  // Player and progress.
  std::string heroName;              ///< the name the player gave the hero
  int16_t chapter = 0;               ///< the chapter being played, 1..4
  int16_t playerCell = 0;            ///< the hero's cell on the chapter grid
  int16_t strength = 0;              ///< strength: raises the damage of attacks
  int16_t endurance = 0;             ///< endurance: full life is three times it
  int16_t intelligence = 0;          ///< intelligence: full mana, and it raises spell damage
  int16_t maxLife = 0;               ///< life at full health, before the vitality item's bonus
  int16_t life = 0;                  ///< life left in the current fight; 0 or less is death
  int16_t mana = 0;                  ///< mana left in the current fight, spent by spells
  int16_t spareSavedValue = 0;       ///< kept on its own save line and read back, but no rule uses it
  int16_t maxMana = 0;               ///< mana at full, before the vitality item's half bonus
  int16_t level = 0;                 ///< the hero's level
  int32_t experience = 0;            ///< experience gathered so far
  int32_t nextLevelExperience = 0;   ///< experience at which the next level is reached
  int16_t gold = 0;                  ///< gold carried, spent at the merchant
  float portraitIndex = 0;           ///< the chosen portrait 0..3 (a float, as the save file writes it)
  std::array<bool, 11> abilities{};  ///< special abilities owned, by number (0 concentration, 1..4 the spells, ...)
  std::array<std::string, 11> abilityNames{};  ///< the special abilities' names as the lists show them
  std::array<int16_t, 4> spellManaCost{};      ///< mana each spell costs: missile, fire ball, paralysis, blessing
  std::array<bool, 4> spellUsable{};           ///< which of the four spells a fight may offer now
  std::array<bool, 101> storyFlags{};          ///< the story's progress marks, by number, set by the character scripts

  // Equipment and potions.
  int16_t weaponBonus = 0;        ///< attack bonus of the weapon, plus a blessing's during a fight
  int16_t armourBonus = 0;        ///< the armour's bonus: percent taken off each enemy blow
  int16_t vitalityItemBonus = 0;  ///< the vitality item's bonus: added to full life, half of it to full mana
  int16_t spellItemBonus = 0;     ///< the spell item's bonus: added to intelligence for spell damage
  int16_t weaponKind = 0;         ///< item kind (picture) of the weapon worn; shown only with a bonus of 1 or more
  int16_t armourKind = 0;         ///< item kind of the armour worn
  int16_t vitalityItemKind = 0;   ///< item kind of the vitality item worn
  int16_t spellItemKind = 0;      ///< item kind of the spell item worn
  int16_t lifePotions = 0;        ///< life potions carried
  int16_t manaPotions = 0;        ///< mana potions carried

  // Mode and map interaction.
  bool inDialogue = false;        ///< a conversation is open; map keys go to the dialogue
  bool inCombat = false;          ///< a fight is running (or its end panel is up)
  int16_t talkCell = 0;           ///< the cell of the character being talked to
  int16_t dialogueStep = 0;       ///< the step of that character's script shown now
  std::string dialogueLine;       ///< the line the dialogue types out letter by letter
  int16_t encounterCell = 0;      ///< the cell of the monster (or merchant) met last
  bool encounterOnGrass = false;  ///< that monster stood on grass: its cell turns to grass, not dirt, when beaten

  // Options.
  bool soundOn = false;          ///< the sound effects switch
  bool musicOn = false;          ///< the music switch
  int16_t currentMusic = 0;      ///< media element of the map or underground tune playing last
  int16_t difficultyFactor = 0;  ///< enemy bars fill at 100/factor of their speed: 200 easy, 150, 100 hardest
  int16_t introStep = 0;         ///< the intro's step, 0..kIntroLastStep

  // Combat working state, one entry per enemy slot 0 (left), 1 (middle), 2 (right).
  std::array<int16_t, 3> enemyPicture{};      ///< picture number of the enemy (which also gives its special blows)
  std::array<int16_t, 3> enemyDamage{};       ///< the enemy's base damage per blow
  std::array<int16_t, 3> enemyMagicResist{};  ///< percent taken off spell damage
  std::array<int16_t, 3> enemySpeed{};        ///< how fast its attack bar fills
  std::array<int16_t, 3> enemyMaxHealth{};    ///< health at full
  std::array<int16_t, 3> enemyHealth{};       ///< health left; 0 or less is dead
  std::array<int16_t, 3> enemyReward{};       ///< experience it gives when beaten
  std::array<int16_t, 3> enemyArmour{};       ///< percent taken off the hero's attacks
  std::array<int16_t, 3> enemyAttackKind{};   ///< kind of the blow it is preparing: 1 light, 2 medium, 3 heavy
  std::array<int16_t, 3> enemyBarStep{};      ///< twips its attack bar grows per tick; 0 while paralysed
  int16_t currentAction = 0;                  ///< the action 1..13 whose letters the player is typing; 0 none
  bool concentrationGuard = false;            ///< the concentration ability's shield against the next light blow is up
  int16_t spellWeaponBonus = 0;               ///< attack bonus the blessing added this fight, taken back after it

  // Map state.
  MapGrid map;  ///< the chapter's cells
};

/// The two loudness levels the player sets.
enum class VolumeKind { Effects, Music };

/// Implementation state that is not part of the game record: what the design leaves to us.
struct Session {
  bool mapLoaded = false;                        ///< a chapter map or a save has been loaded; map keys are live
  bool conversationPending = false;              ///< the last step met a character; open the dialogue after the key
  bool quitRequested = false;                    ///< the player chose to leave the program
  bool fullScreen = false;                       ///< the player wants the game on the whole screen
  std::string notice;                            ///< last short message for the player (refused file, failed save)
  FightTyping typing;                            ///< the player's keys in the current fight
  int effectsVolume = 100;                       ///< loudness of the sound effects beside their switch, percent
  int musicVolume = 100;                         ///< loudness of the music and the intro and outro tracks, percent
  int16_t preparedMapChapter = 0;                ///< the chapter whose map was read for the title card; 0 none
  std::array<int16_t, kMapCells> preparedMap{};  ///< its tile codes, laid when the card expires
};

}  // namespace tq
