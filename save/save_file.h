#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "core/game_state.h"
#include "core/saved_fields.h"

namespace tq {

constexpr int kSaveLines = kSavedFieldLines + 2 * kMapCells;  ///< the saved values, then 2 x 660 map lines
constexpr int kSaveSlots = 6;                                 ///< "Zapis nr 1".."Zapis nr 6" = save0.tqs..save5.tqs
constexpr size_t kMaxSaveBytes = 1 << 22;                     ///< a larger file is not a save: refused unread

/// Everything a save slot holds, in the file's order: the hero's saved values, then the map.
struct SaveData : SavedFields {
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
