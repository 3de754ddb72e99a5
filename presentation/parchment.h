#pragma once

#include "core/element.h"

namespace tq {

/// The menus' parchment look, shared by every panel of the presentation.
constexpr Rgb kParchment{232, 214, 164};
constexpr Rgb kInk{60, 36, 20};
constexpr Rgb kFrameEdge{96, 62, 34};

/// Places a parchment panel with its dark edge.
inline void ParchmentPanel(Element& f, int left, int top, int width, int height) {
  f.move(left, top, width, height);
  f.back = kParchment;
  f.border = true;
  f.borderColor = kFrameEdge;
}

}  // namespace tq
