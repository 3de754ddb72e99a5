#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "core/element.h"
#include "core/game_state.h"
#include "core/paint_list.h"

namespace tq {

struct Game;

/// What a shell painted last, element by element and map cell by map cell, so that after an event
/// only what changed is painted again: a monster's step repaints its cells, not the window.
class DamageTracker {
 public:
  /// Scene rectangles (twips) that look different since the last call: an element's old and new
  /// place, a changed map cell. The first call, and the first after `forgetAll`, returns the whole
  /// scene.
  std::vector<TwipsRect> changes(const Game& game, const PictureSizes& sizes);
  /// The next `changes` repaints everything (a resize, a new scale).
  void forgetAll() { known_ = false; }

 private:
  struct Seen {
    bool shown = false;
    bool focused = false;
    TwipsRect area;  ///< where it was drawn, clipped to its panel
    Element look;
  };

  bool known_ = false;
  std::vector<Seen> seen_;
  bool mapLoaded_ = false;
  std::array<int16_t, kMapCells> picture_{};
  std::array<bool, kMapCells> fog_{};
};

/// Where map cell `cell` is drawn: one pixel wider than its cell, over its neighbour's edge.
TwipsRect MapCellRect(int cell);

}  // namespace tq
