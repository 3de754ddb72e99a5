#pragma once

#include <string>

namespace tq {

struct Game;

/// The runner's `stats` line: the typing coach's model as one JSON object (docs/headless.md).
std::string StatsJson(const Game& game);

}  // namespace tq
