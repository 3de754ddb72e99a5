#pragma once

#include <array>
#include <cstdint>

#include "core/saved_fields.h"

namespace tq {

/// One fixed fight played away from the game: where its monster stands and the hero who comes to it.
struct SimulatedFight {
  int chapter = 1;                    ///< the chapter whose map holds the fight
  int cell = 0;                       ///< the monster's cell
  int code = 18;                      ///< the monster's tile code (17 or 18)
  SavedFields hero;                   ///< the hero as he comes: level, attributes, equipment, potions, abilities
  std::array<bool, 4> spellUsable{};  ///< the spells he can cast (they follow the abilities)
};

/// Plays fights away from the game, each on a game of its own with its own random generator: the
/// suggested difficulty asks it whether a hero wins. A shell sets one on the Game; a game without
/// one (core tests) suggests from the coach's formula alone.
class FightSimulator {
 public:
  virtual ~FightSimulator() = default;
  /// Whether the hero of `fight` wins it at difficulty `factor` when typed at `wpm` words a minute
  /// with `accuracy` (0..1) of the keys right; `seed` seeds the fight and the typist.
  virtual bool wins(const SimulatedFight& fight, int16_t factor, double wpm, double accuracy, uint64_t seed) = 0;
};

}  // namespace tq
