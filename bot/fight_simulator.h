#pragma once

#include "core/fight_simulator.h"
#include "core/game_files.h"

namespace tq {

/// The fight player as the game's fight simulator: each fight on a fresh game of its own (its own
/// generator, no history, no saves), the hero set up as the fight asks, played to its end by the
/// autoplay player.
class BotFightSimulator : public FightSimulator {
 public:
  /// A simulator that reads the shipped data (texts, pictures) from the data folders of `files`.
  explicit BotFightSimulator(const GameFiles& files);
  /// Plays the fight once; true if the hero wins.
  bool wins(const SimulatedFight& fight, int16_t factor, double wpm, double accuracy, uint64_t seed) override;

 private:
  GameFiles files_;
};

}  // namespace tq
