#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "core/game_state.h"

namespace tq {

struct Game;

/// Reads a chapter map file's 660 tile codes with the free-format list reader. Returns nothing
/// (and changes nothing) when the file is missing, short, or holds a value that is not 0..22.
std::optional<std::array<int16_t, kMapCells>> ReadMapFile(const std::filesystem::path& file);
/// The same over text already in memory (fuzzing, tests).
std::optional<std::array<int16_t, kMapCells>> ParseMapText(const std::string& text);

/// New game's last step: the hero on cell 34 and chapter 1's map under fog. False when the map
/// was refused; the player then sees a short message and the way back to the start screen.
bool LoadChapter1(Game& game);
/// Chapter 2, 3 or 4 when the title card expires. False when the map was refused.
bool LoadChapter(Game& game, int chapter);

}  // namespace tq
