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
/// Command12: "Wczytaj grę" on the death panel hides the fight and opens the load panel.
void DeathPanelLoad(Game& game);
/// The load panel was closed without loading: a defeated hero gets the fight and its death panel
/// back, since the lost fight cannot go on and nothing else would let the player out of it.
void ReturnToDeathPanel(Game& game);
/// Sets the seven per-slot enemy fields of all three slots to 0.
void ClearEnemySlots(Game& game);
/// Stops every timer a fight drives (opening, bars, re-arms, reward, flash, death panel,
/// paralyses) and hides the paralysis shades.
void StopFightTimers(Game& game);
/// Ends a fight that will not be finished (a load replaces the game): its timers, panels, the
/// blessing's bonus and `inCombat`.
void AbandonFight(Game& game);

}  // namespace tq
