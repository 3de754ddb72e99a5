/*
 * Carries out the hero's completed actions: blocks, strikes, potions and an enemy's death. A
 * strike hides the target's block row, flashes it, subtracts armour-reduced damage, then kills the
 * enemy or updates its health bar. Blocks and strikes end the slot's current blow through
 * InterruptBlow. Strikes and potions finish with ResetCombinations for fresh letters and lengths,
 * while a block only clears currentAction.
 */
#include "combat/player/player_actions.h"

#include <algorithm>
#include <string>

#include "combat/enemies/attack_cycle.h"
#include "combat/enemies/end_of_combat.h"
#include "combat/player/combat_actions.h"
#include "combat/player/combat_screen.h"
#include "combat/player/combinations.h"
#include "core/game.h"
#include "presentation/sound.h"

namespace tq {

void HideBlockCombination(Game& game, int slot) {
  HeadCell(game.screen, slot + 1).hide();
  for (Element& cell : ExtraRow(game.screen, slot + 1)) cell.hide();
}

void InterruptBlow(Game& game, int slot) {
  game.state.enemyBarStep[slot] = 0;
  game.timers.restart(RearmTimer(slot));
}

void KillEnemy(Game& game, int slot) {
  Screen& s = game.screen;
  s.Image8[slot].show();
  s.Image6[slot].hide();
  // Label20 is 0-based, so 2 * slot + 3 and + 4 are the heads of that slot's two attack actions;
  // slot 1 hides Label20[5] and [6], actions 6 and 7.
  s.Label20[2 * slot + 3].hide();
  s.Label20[2 * slot + 4].hide();
  // A sliver is left of a dead enemy's health bar.
  s.Shape3[slot].width = 1;
  // Runs after the picture is hidden, because victory depends on no enemy picture being left.
  CheckVictory(game);
}

void CompleteBlock(Game& game, int slot) {
  InterruptBlow(game, slot);
  game.state.currentAction = 0;
  // Rnd() * 10 <= 5 chooses Blok1 about half the time.
  PlayCue(game, game.Rnd() * 10 <= 5 ? Cue::Blok1 : Cue::Blok2);
}

void StrikeEnemy(Game& game, int slot, int c) {
  GameState& st = game.state;
  HideBlockCombination(game, slot);
  // Completion at extra cell 1..2, 3..4 or 5..6 is a short, middle or long attack.
  const int p = (c + 1) / 2;
  ShowHitFlash(game, game.screen.Image6[slot]);
  // A longer attack divides strength by less (4 for p = 1, 2 for p = 3) and adds 2 * p. For
  // example, strength plus weapon 20, p = 2 and a draw of 1 give 1 + 6.67 + 4 = 11.67, and 10
  // armour leaves Int(10.5) = 10.
  const double base = static_cast<double>(Int(game.Rnd() * 4)) + (st.strength + st.weaponBonus) / (5.0 - p) + 2 * p;
  const int64_t damage = Int(base - base * st.enemyArmour[slot] / 100);
  st.enemyHealth[slot] = clampToInt16(st.enemyHealth[slot] - damage);
  if (st.enemyHealth[slot] <= 0) {
    PlayCue(game, Cue::Attack);
    KillEnemy(game, slot);
  } else {
    const double r = game.Rnd() * 10;
    PlayCue(game, r <= 3 ? Cue::Punch1 : r <= 6 ? Cue::Punch2 : Cue::Punch3);
    SetEnemyHealthBar(game, slot);
  }
  // Applies to a killed slot too, so its bar step is zeroed and its re-arm timer restarted.
  InterruptBlow(game, slot);
  ResetCombinations(game);
}

void DrinkLifePotion(Game& game) {
  GameState& st = game.state;
  st.lifePotions = clampToInt16(st.lifePotions - 1);
  game.screen.Label21[0].caption = std::to_string(st.lifePotions);
  const int64_t full = st.maxLife + st.vitalityItemBonus;
  // Heals half of maxLife without the item bonus, capped at the full bar: maxLife 100, bonus 10,
  // life 70 gives min(120, 110) = 110.
  st.life = clampToInt16(std::min<int64_t>(roundHalfEven(st.maxLife / 2.0 + st.life), full));
  SetLifeBar(game);
  if (st.lifePotions == 0) game.screen.Label20[11].hide();
  PlayCue(game, Cue::Eliksir);
  ResetCombinations(game);
}

void DrinkManaPotion(Game& game) {
  GameState& st = game.state;
  st.manaPotions = clampToInt16(st.manaPotions - 1);
  game.screen.Label21[1].caption = std::to_string(st.manaPotions);
  const int64_t full = st.maxMana + Int(st.vitalityItemBonus / 2.0);
  // Unlike the life potion, this adds half of the full mana, bonus included: maxMana 50, bonus 10,
  // mana 10 gives full 55 and round(37.5) = 38.
  st.mana = clampToInt16(std::min<int64_t>(roundHalfEven(full / 2.0 + st.mana), full));
  SetManaBar(game);
  if (st.manaPotions == 0) game.screen.Label20[12].hide();
  // Spell rows that a lack of mana took away come back, and the reset offers what is now affordable.
  ShowSpellHeads(game);
  PlayCue(game, Cue::Eliksir);
  ResetCombinations(game);
}

}  // namespace tq
