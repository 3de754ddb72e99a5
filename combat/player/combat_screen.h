#pragma once

namespace tq {

struct Game;
struct Element;

/// Hides markers, bar fills and frames and every letter cell; letters and colours stay.
void ClearCombatScreen(Game& game);
/// Width of Shape3(slot) from the enemy's health.
void SetEnemyHealthBar(Game& game, int slot);
/// Width of the hero's life bar Shape3(3).
void SetLifeBar(Game& game);
/// Height and top of the hero's mana bar Shape3(4), anchored to the frame's bottom.
void SetManaBar(Game& game);
/// Moves the hit flash Image9 over `picture` and starts Timer12.
void ShowHitFlash(Game& game, const Element& picture);
/// Shows the spell heads and icons for the number of usable spells.
void ShowSpellHeads(Game& game);
/// Places every element of the combat screen (start-up).
void LayOutCombatScreen(Game& game);

}  // namespace tq
