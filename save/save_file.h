#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "core/game_state.h"

namespace tq {

constexpr int kSaveLines = 1459;           ///< 27 values, 101 story flags, 11 abilities, 2 x 660 map lines
constexpr int kSaveSlots = 6;              ///< "Zapis nr 1".."Zapis nr 6" = save0.tqs..save5.tqs
constexpr size_t kMaxSaveBytes = 1 << 22;  ///< a larger file is not a save: refused unread

/// Everything a save slot holds, in the file's order.
struct SaveData {
  int16_t chapter = 0;                        ///< line 1: the chapter being played, 1..4
  int16_t level = 0;                          ///< line 2: the hero's level
  int16_t gold = 0;                           ///< line 3: gold carried
  std::string heroName;                       ///< line 4: the hero's name, quoted when it must be (FormatName)
  int16_t playerCell = 0;                     ///< line 5: the hero's cell on the chapter grid
  int16_t strength = 0;                       ///< line 6: strength
  int16_t endurance = 0;                      ///< line 7: endurance
  int16_t intelligence = 0;                   ///< line 8: intelligence
  int16_t maxLife = 0;                        ///< line 9: life at full, before the vitality item
  int16_t spareSavedValue = 0;                ///< line 10: kept and read back, used by no rule
  int16_t maxMana = 0;                        ///< line 11: mana at full, before the vitality item
  int32_t experience = 0;                     ///< line 12: experience gathered
  int32_t nextLevelExperience = 0;            ///< line 13: experience at which the next level comes
  float portraitIndex = 0;                    ///< line 14: the chosen portrait 0..3, written as a decimal
  bool soundOn = false;                       ///< line 15: the sound effects switch
  bool musicOn = false;                       ///< line 16: the music switch
  int16_t difficultyFactor = 0;               ///< line 17: the difficulty factor (200 easy .. 100 hardest)
  int16_t weaponBonus = 0;                    ///< line 18: the weapon's attack bonus
  int16_t armourBonus = 0;                    ///< line 19: the armour's bonus, percent off enemy blows
  int16_t vitalityItemBonus = 0;              ///< line 20: the vitality item's bonus
  int16_t spellItemBonus = 0;                 ///< line 21: the spell item's bonus
  int16_t weaponKind = 0;                     ///< line 22: item kind of the weapon
  int16_t armourKind = 0;                     ///< line 23: item kind of the armour
  int16_t vitalityItemKind = 0;               ///< line 24: item kind of the vitality item
  int16_t spellItemKind = 0;                  ///< line 25: item kind of the spell item
  int16_t lifePotions = 0;                    ///< line 26: life potions carried
  int16_t manaPotions = 0;                    ///< line 27: mana potions carried
  std::array<bool, 101> storyFlags{};         ///< lines 28..128: the story's progress marks
  std::array<bool, 11> abilities{};           ///< lines 129..139: special abilities owned
  std::array<int16_t, kMapCells> tileCode{};  ///< lines 140, 142, ..: each cell's tile code (its tag), row by row
  std::array<bool, kMapCells> fog{};          ///< lines 141, 143, ..: each cell's fog, after its code

  friend bool operator==(const SaveData&, const SaveData&) = default;
};

/// The saved part of the game record and the map (codes, not the animation's pictures).
SaveData CaptureSave(const GameState& state);
/// The file's bytes: lines 1..1459, each ended by CR LF.
std::string FormatSave(const SaveData& data);
/// Reads and validates a whole file. Nothing is returned unless every one of the 1459 lines holds
/// a value of its form and range; `error` then says which line failed.
std::optional<SaveData> ParseSave(std::string_view bytes, std::string* error = nullptr);

/// How the name is written on line 4: plain, or in quotation marks when a plain line would not
/// read back as written (a comma, a leading quotation mark or blank).
std::string FormatName(const std::string& name);

/// What a slot's file holds.
enum class SlotStatus { Missing, Damaged, Valid };
/// A slot as read from disk; `data` is set only for a valid file.
struct SlotContents {
  SlotStatus status = SlotStatus::Missing;  ///< no file, a file that fails validation, or a valid one
  std::optional<SaveData> data;             ///< the file's contents when valid
};
/// Reads and validates a slot's file.
SlotContents ReadSaveFile(const std::filesystem::path& file);

}  // namespace tq
