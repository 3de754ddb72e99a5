// Temporary bodies until the combat subsystem lands; delete each as it is implemented.
#include "combat/enemies/attack_cycle.h"
#include "combat/enemies/end_of_combat.h"
#include "combat/enemies/fight_setup.h"
#include "combat/player/combat_screen.h"
#include "combat/player/combinations.h"
#include "combat/player/player_actions.h"
#include "core/game.h"
#include "core/subsystems.h"

namespace tq {
void InstallCombat(Game&) {}
void ClearCombatScreen(Game&) {}
void SetEnemyHealthBar(Game&, int) {}
void SetLifeBar(Game&) {}
void SetManaBar(Game&) {}
void ShowHitFlash(Game&, const Element&) {}
void ShowSpellHeads(Game&) {}
void LayOutCombatScreen(Game&) {}
char Litera(Game&) { return 'A'; }
char Litera_p(Game&) { return 'A'; }
void ResetCombinations(Game&) {}
void HandleCombatKey(Game&, int) {}
void CompleteBlock(Game&, int) {}
void StrikeEnemy(Game&, int, int) {}
void CastMagicMissile(Game&) {}
void CastParalysis(Game&) {}
void CastFireball(Game&) {}
void CastBlessing(Game&) {}
void DrinkLifePotion(Game&) {}
void DrinkManaPotion(Game&) {}
void KillEnemy(Game&, int) {}
void SetUpRandomGrassFight(Game&) {}
void SetUpRandomDirtFight(Game&) {}
void SetUpFixedDirtFight(Game&) {}
void SetUpFixedGrassFight(Game&) {}
bool HasFixedFight(const Game&, int) { return false; }
void CombatOpeningTick(Game&) {}
void ArmEnemyAttack(Game&, int) {}
void EnemyAttackTick(Game&) {}
void CheckVictory(Game&) {}
void VictoryReward(Game&) {}
void HeroDefeated(Game&) {}
void ShowDeathPanel(Game&) {}
void RetryFight(Game&) {}
void ClearEnemySlots(Game&) {}
}  // namespace tq
