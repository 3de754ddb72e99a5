#pragma once

#include <cstdint>

namespace tq {

struct Game;

/// Window creation: installs every subsystem, then runs start-up in the game's order, seeding the
/// generator with `seed`. Loads the text catalogue from the data folders.
void StartUp(Game& game, uint64_t seed);
/// A seed from the clock, for a real session.
uint64_t ClockSeed();

}  // namespace tq
