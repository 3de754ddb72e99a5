#pragma once

namespace tq {

struct Game;

/// Timer4: one step of the combat screen's opening animation; the fight starts at its end.
void CombatOpeningTick(Game& game);
/// Prepares the next blow of slot i: kind, bar step, block letters.
void ArmEnemyAttack(Game& game, int i);
/// Timer5: fills every attack bar; a full bar lands its blow.
void EnemyAttackTick(Game& game);

}  // namespace tq
