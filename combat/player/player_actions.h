#pragma once

namespace tq {

struct Game;

/// The block of enemy slot `slot` typed to its end: the bar freezes, the next blow comes in a second.
void CompleteBlock(Game& game, int slot);
/// An attack on `slot` completed at extra cell `c` (1..6): weapon damage through the enemy's armour.
void StrikeEnemy(Game& game, int slot, int c);
/// Spell 0: strikes the enemy whose blow is nearest to landing.
void CastMagicMissile(Game& game);
/// Spell 2: stops a random enemy's bar for a time that grows with the hero's spell power.
void CastParalysis(Game& game);
/// Spell 1: strikes every living enemy.
void CastFireball(Game& game);
/// Spell 3: raises the weapon bonus for the rest of the fight.
void CastBlessing(Game& game);
/// Action 12: a life potion gives back half the maximum life (up to full life) and is used up.
void DrinkLifePotion(Game& game);
/// Action 13: a mana potion gives back half of full mana (up to full) and is used up.
void DrinkManaPotion(Game& game);
/// Shows the killed marker, hides the enemy and its attack heads, then CheckVictory.
void KillEnemy(Game& game, int slot);
/// Hides the head and the three extra cells of the block of `slot`: the blow can no longer be blocked.
void HideBlockCombination(Game& game, int slot);
/// Stops the bar of `slot` where it stands and re-arms the slot one second from now.
void InterruptBlow(Game& game, int slot);

}  // namespace tq
