#pragma once

#include <string>

#include "core/game.h"

namespace tq {

/// The `dump` line: every game-state field (arrays as arrays), `map`, `fog`, `time`, `timers`.
std::string DumpState(Game& game);
/// The `dump NAME` line of one element (a map cell's tile or cover made from the grid); throws
/// RunnerError if there is no such element.
std::string DumpElement(Game& game, const std::string& name);

}  // namespace tq
