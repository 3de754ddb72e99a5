#pragma once

#include "core/timers.h"

namespace tq {

struct Game;

/// Timer4: one step of the combat screen's opening animation; the fight starts at its end.
void CombatOpeningTick(Game& game);
/// Prepares the next blow of slot i: kind, bar step, block letters.
void ArmEnemyAttack(Game& game, int i);
/// Timer5: fills every attack bar; a full bar lands its blow.
void EnemyAttackTick(Game& game);
/// Timer6..8: the one-shot re-arm of slot `slot` after a pause.
void RearmTick(Game& game, int slot);
/// Timer16(slot): the paralysis of `slot` ends and it starts a new blow.
void ParalysisEnds(Game& game, int slot);
/// Timer12: the hit flash moves out of sight.
void HitFlashEnds(Game& game);

/// The one-shot timer that re-arms `slot` (Timer6, Timer7, Timer8).
constexpr TimerId RearmTimer(int slot) { return static_cast<TimerId>(static_cast<int>(TimerId::Timer6) + slot); }
/// The paralysis timer of `slot` (Timer16(0..2)).
constexpr TimerId ParalysisTimer(int slot) { return static_cast<TimerId>(static_cast<int>(TimerId::Timer16_0) + slot); }

}  // namespace tq
