#pragma once

namespace tq {

struct Game;

/// Starts the fight's end when no enemy picture is left.
void CheckVictory(Game& game);
/// Timer9: the reward of a won fight and the victory panel.
void VictoryReward(Game& game);
/// The hero's life reached 0: freeze the fight, death panel a second later.
void HeroDefeated(Game& game);
/// Timer14: shows the death panel.
void ShowDeathPanel(Game& game);
/// Command13: the same fight again, enemies at full health.
void RetryFight(Game& game);
/// Sets the seven per-slot enemy fields of all three slots to 0.
void ClearEnemySlots(Game& game);

}  // namespace tq
