#pragma once

#include <QRectF>
#include <array>
#include <functional>
#include <vector>

#include "core/element.h"
#include "core/game_state.h"

namespace tq {

struct Game;

/// The part of the scene (in twips) where an element can be seen: a panel clips what lies on it, as
/// a frame does, so text scrolling past a panel's edge (the credits) or a shrinking panel's content
/// (the intro) stays inside. Unsized panels do not clip.
QRectF VisibleArea(const Element& e, const QRectF& scene);

/// What the window painted last, element by element and map cell by map cell, so that after an
/// event only what changed is painted again: a monster's step repaints its cells, not the window.
class RepaintTracker {
 public:
  /// The twips rectangle an element covers when drawn (a picture without a size covers its own).
  using Extent = std::function<QRectF(const Element&)>;

  /// Scene rectangles that look different since the last call: an element's old and new place, a
  /// changed map cell. The first call, and the first after `forgetAll`, returns the whole scene.
  std::vector<QRectF> changes(const Game& game, const QRectF& scene, const Extent& extent);
  /// The next `changes` repaints everything (a resize, a new scale).
  void forgetAll() { known_ = false; }

 private:
  struct Seen {
    bool shown = false;
    bool focused = false;
    QRectF area;  ///< where it was drawn, clipped to its panel
    Element look;
  };

  bool known_ = false;
  std::vector<Seen> seen_;
  bool mapLoaded_ = false;
  std::array<int16_t, kMapCells> picture_{};
  std::array<bool, kMapCells> fog_{};
};

}  // namespace tq
