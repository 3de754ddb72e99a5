#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "core/game_state.h"

namespace tq {

struct Game;

/// The chapter a title card leads to: 2, 3 or 4 for "Rozdział 2".."Rozdział 4", else 0.
int ChapterOfTitle(const std::string& title);
/// Reads the map of chapter `chapter` (2..4) before its chapter change begins and keeps it for the
/// title card's expiry, so the chapter the player reaches is the map that was checked. False, with
/// a notice naming the file, when it cannot be read: the change must then not begin.
bool PrepareChapterMap(Game& game, int chapter);
/// The map PrepareChapterMap kept for `chapter`, handed over once; nothing when none was kept.
std::optional<std::array<int16_t, kMapCells>> TakePreparedChapterMap(Game& game, int chapter);

}  // namespace tq
