#pragma once

#include "core/element.h"

namespace tq {

/// The menus' parchment look, shared by every panel of the presentation.
constexpr Rgb kParchment{232, 214, 164};
constexpr Rgb kInk{60, 36, 20};
constexpr Rgb kFrameEdge{96, 62, 34};

}  // namespace tq
