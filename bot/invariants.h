#pragma once

#include <string>

namespace tq {

struct Game;

/// Rules that must hold after every event of a fight: life never above its maximum, no letter V,
/// distinct head letters, and no timer running that the state says is stopped. Returns the first
/// broken rule, or an empty string.
std::string CheckFightInvariants(const Game& game);

}  // namespace tq
