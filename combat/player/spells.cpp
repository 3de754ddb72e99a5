// The four spells. The key handler resets every combination after each of them.
#include <algorithm>

#include "combat/enemies/attack_cycle.h"
#include "combat/player/combat_actions.h"
#include "combat/player/combat_screen.h"
#include "combat/player/player_actions.h"
#include "core/game.h"
#include "presentation/sound.h"

namespace tq {

namespace {

bool alive(const Game& game, int slot) { return game.screen.Image6[slot].visible; }

int firstAliveSlot(const Game& game) {
  for (int s = 0; s < 3; ++s)
    if (alive(game, s)) return s;
  return -1;
}

void spendMana(Game& game, int cost) {
  game.state.mana = clampToInt16(game.state.mana - cost);
  SetManaBar(game);
}

// Magic damage: the hero's spell power divided by `divisor`, plus 4 and a random 0..3, less the
// enemy's magic resistance.
void spellDamage(Game& game, int slot, double divisor) {
  GameState& st = game.state;
  const double base = static_cast<double>(Int(game.Rnd() * 4)) + (st.spellItemBonus + st.intelligence) / divisor + 4;
  const int64_t damage = Int(base - base * st.enemyMagicResist[slot] / 100);
  st.enemyHealth[slot] = clampToInt16(st.enemyHealth[slot] - damage);
}

}  // namespace

void CastMagicMissile(Game& game) {
  Screen& s = game.screen;
  GameState& st = game.state;
  // The missile seeks the blow nearest to landing; a tie goes to the first living enemy.
  int target = firstAliveSlot(game);
  for (int slot = 0; slot < 3; ++slot) {
    const int w = s.Shape2[slot].width;
    if (alive(game, slot) && w > s.Shape2[(slot + 1) % 3].width && w > s.Shape2[(slot + 2) % 3].width) target = slot;
  }
  spendMana(game, st.spellManaCost[0]);
  if (target < 0) return;
  HideBlockCombination(game, target);
  ShowHitFlash(game, s.Image6[target]);
  spellDamage(game, target, 3);
  PlayCue(game, Cue::Kula);
  if (st.enemyHealth[target] <= 0) {
    KillEnemy(game, target);
  } else {
    SetEnemyHealthBar(game, target);
  }
  InterruptBlow(game, target);
}

void CastFireball(Game& game) {
  Screen& s = game.screen;
  GameState& st = game.state;
  spendMana(game, st.spellManaCost[1]);
  for (int slot = 0; slot < 3; ++slot)
    for (Element& cell : ExtraRow(s, slot + 1)) cell.hide();
  PlayCue(game, Cue::Kula);
  for (int slot = 0; slot < 3; ++slot) {
    if (!alive(game, slot)) continue;
    HeadCell(s, slot + 1).hide();
    spellDamage(game, slot, 2);
    if (st.enemyHealth[slot] > 0) {
      SetEnemyHealthBar(game, slot);
    } else {
      KillEnemy(game, slot);
    }
    InterruptBlow(game, slot);
  }
}

void CastParalysis(Game& game) {
  Screen& s = game.screen;
  GameState& st = game.state;
  // Slot 0 is the likeliest target (0.4 against 0.3 and 0.3); enemies already held are passed over.
  int target = -1;
  for (int draw = 0; draw < 100 && target < 0; ++draw) {
    const double r = game.Rnd() * 10;
    const int slot = r <= 3 ? 0 : r <= 6 ? 1 : 2;
    if (alive(game, slot) && !s.Shape5[slot].visible) target = slot;
  }
  if (target < 0) target = firstAliveSlot(game);
  spendMana(game, st.spellManaCost[2]);
  if (target < 0) return;
  HideBlockCombination(game, target);
  s.Shape5[target].show();
  double d = static_cast<double>(Int(game.Rnd() * 2000)) + (st.spellItemBonus + st.intelligence) * 80.0;
  if (d > 7000) d = 7000;
  d = d - d * st.enemyMagicResist[target] / 100;
  game.timers.setInterval(ParalysisTimer(target), static_cast<int>(roundHalfEven(d)));
  game.timers.start(ParalysisTimer(target));
  PlayCue(game, Cue::Paraliz);
}

void CastBlessing(Game& game) {
  GameState& st = game.state;
  ShowHitFlash(game, game.screen.Image7);
  // A strong hero of little intelligence may draw a bonus below nothing: it counts as nothing,
  // for a spell that strengthens never weakens. What the fight takes back is what was added.
  const int64_t bonus = std::max<int64_t>(0, st.spellItemBonus + st.intelligence - Int(st.level * game.Rnd()));
  const int16_t before = st.weaponBonus;
  st.weaponBonus = clampToInt16(st.weaponBonus + bonus);
  st.spellWeaponBonus = clampToInt16(st.spellWeaponBonus + (st.weaponBonus - before));
  // Not offered again until a won fight takes the bonus back.
  st.spellUsable[3] = false;
  spendMana(game, st.spellManaCost[3]);
  PlayCue(game, Cue::Eliksir);
}

}  // namespace tq
