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
  std::string heroName;
  int16_t chapter = 0;
  int16_t playerCell = 0;
  int16_t strength = 0;
  int16_t endurance = 0;
  int16_t intelligence = 0;
  int16_t maxLife = 0;
  int16_t life = 0;
  int16_t mana = 0;
  int16_t spareSavedValue = 0;
  int16_t maxMana = 0;
  int16_t level = 0;
  int32_t experience = 0;
  int32_t nextLevelExperience = 0;
  int16_t gold = 0;
  float portraitIndex = 0;
  std::array<bool, 11> abilities{};
  std::array<std::string, 11> abilityNames{};
  std::array<int16_t, 4> spellManaCost{};
  std::array<bool, 4> spellUsable{};
  std::array<bool, 101> storyFlags{};

  // Equipment and potions.
  int16_t weaponBonus = 0;
  int16_t armourBonus = 0;
  int16_t vitalityItemBonus = 0;
  int16_t spellItemBonus = 0;
  int16_t weaponKind = 0;
  int16_t armourKind = 0;
  int16_t vitalityItemKind = 0;
  int16_t spellItemKind = 0;
  int16_t lifePotions = 0;
  int16_t manaPotions = 0;

  // Mode and map interaction.
  bool inDialogue = false;
  bool inCombat = false;
  int16_t talkCell = 0;
  int16_t dialogueStep = 0;
  std::string dialogueLine;
  int16_t encounterCell = 0;
  bool encounterOnGrass = false;

  // Options.
  bool soundOn = false;
  bool musicOn = false;
  int16_t currentMusic = 0;
  int16_t difficultyFactor = 0;
  int16_t introStep = 0;  ///< the intro's step, 0..kIntroLastStep

  // Combat working state, one entry per enemy slot 0 (left), 1 (middle), 2 (right).
  std::array<int16_t, 3> enemyPicture{};
  std::array<int16_t, 3> enemyDamage{};
  std::array<int16_t, 3> enemyMagicResist{};
  std::array<int16_t, 3> enemySpeed{};
  std::array<int16_t, 3> enemyMaxHealth{};
  std::array<int16_t, 3> enemyHealth{};
  std::array<int16_t, 3> enemyReward{};
  std::array<int16_t, 3> enemyArmour{};
  std::array<int16_t, 3> enemyAttackKind{};
  std::array<int16_t, 3> enemyBarStep{};
  int16_t currentAction = 0;
  bool concentrationGuard = false;
  int16_t spellWeaponBonus = 0;

  // Map state.
  MapGrid map;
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
