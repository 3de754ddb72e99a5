#pragma once

namespace tq {

struct Game;

void CompleteBlock(Game& game, int slot);
void StrikeEnemy(Game& game, int slot, int c);
void CastMagicMissile(Game& game);
void CastParalysis(Game& game);
void CastFireball(Game& game);
void CastBlessing(Game& game);
void DrinkLifePotion(Game& game);
void DrinkManaPotion(Game& game);
/// Shows the killed marker, hides the enemy and its attack heads, then CheckVictory.
void KillEnemy(Game& game, int slot);

}  // namespace tq
