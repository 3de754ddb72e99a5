#pragma once

#include <optional>
#include <string>

#include "core/element.h"
#include "core/game_state.h"

namespace tq {

/// The map's tile `Image1(cell)` or fog cover `Label5(cell)` (cell 0..659) as the window draws
/// them: the tile at its place with the picture it shows (the monster animation's frame
/// included) and its code as tag; the black cover over it, shown while the cell is covered. Made
/// from the map grid, their one source; nothing for any other name.
std::optional<Element> MapElement(const MapGrid& map, const std::string& name);

}  // namespace tq
