/*
 * Runs the enemy side of a fight on timers. Timer4 grows the combat screen until it is at least
 * 5000 twips wide, then shows each living slot's bars and letter heads and arms its first blow.
 * Timer5 then widens every active slot's red bar by the step that ArmEnemyAttack stored in
 * enemyBarStep; a full bar lands its blow by the kind stored in enemyAttackKind and re-arms the
 * slot. The re-arm and paralysis timers each stop themselves and re-arm their slot.
 */
#include "combat/enemies/attack_cycle.h"

#include <algorithm>

#include "combat/enemies/end_of_combat.h"
#include "combat/enemies/enemy_roster.h"
#include "combat/player/combat_actions.h"
#include "combat/player/combat_screen.h"
#include "combat/player/combinations.h"
#include "core/game.h"
#include "presentation/sound.h"

namespace tq {

void CombatOpeningTick(Game& game) {
  GameState& st = game.state;
  Screen& s = game.screen;
  Element& f = s.Frame7;
  // Each tick widens the frame by 100 twips on each side and 88 above and below, so it grows about
  // its centre.
  f.move(f.left - 100, f.top - 88, f.width + 200, f.height + 176);
  if (f.width < 5000) return;

  game.timers.stop(TimerId::Timer4);
  // The concentration guard is set once per fight, here, and is spent by the first light blow.
  if (st.abilities[0]) st.concentrationGuard = true;
  for (int i = 0; i < 3; ++i) {
    s.Shape5[i].hide();
    if (!s.Image6[i].visible) continue;
    for (int head : {i, 2 * i + 3, 2 * i + 4}) s.Label20[head].show();
    for (Element* e : {&s.Shape1[i], &s.Shape2[i], &s.Shape1[i + 3], &s.Shape3[i]}) e->show();
    // The health fill starts at the full length of its outline.
    s.Shape3[i].width = s.Shape1[i + 3].width;
    s.Shape2[i].width = 1;
  }
  ShowSpellHeads(game);
  s.Label20[11].visible = st.lifePotions >= 1;
  s.Label20[12].visible = st.manaPotions >= 1;
  // Hidden slots return at once, so only living enemies get a blow.
  for (int i = 0; i < 3; ++i) ArmEnemyAttack(game, i);
  ResetCombinations(game);
}

void ArmEnemyAttack(Game& game, int i) {
  GameState& st = game.state;
  Screen& s = game.screen;
  // A hidden picture marks an empty or killed slot.
  if (!s.Image6[i].visible) return;

  Element& head = HeadCell(s, i + 1);
  head.show();
  head.caption = std::string(1, Litera_p(game));
  MarkUntyped(head, kBlockColour);
  auto row = ExtraRow(s, i + 1);
  for (Element& cell : row) {
    cell.caption = std::string(1, Litera(game));
    MarkUntyped(cell, kBlockColour);
  }
  s.Shape2[i].width = 1;

  // A light blow comes fastest, a heavy one slowest; a larger difficulty factor slows them all.
  const int64_t r = roundHalfEven(game.Rnd() * 10);
  const double speed = st.enemySpeed[i];
  const double slow = 100.0 / std::max<int>(1, st.difficultyFactor);
  int kind;
  double step;
  // With r from 0 to 10, a light blow is about 35%, a medium one 30% and a heavy one 35%. For
  // example, speed 20 at factor 150 gives a light step of (40 + 10) × 100 / 150 ≈ 33.
  if (r <= 3) {
    kind = 1;
    step = (2 * speed + 10) * slow;
  } else if (r <= 6) {
    kind = 2;
    step = (speed + 10) * slow;
  } else {
    kind = 3;
    step = (speed / 2 + 10) * slow;
  }
  st.enemyAttackKind[i] = static_cast<int16_t>(kind);
  st.enemyBarStep[i] = clampToInt16(roundHalfEven(step));

  // A block takes one letter per kind of blow after its head, one fewer with the reflex ability.
  const int shown = kind - (st.abilities[5] ? 1 : 0);
  // Example: a heavy blow shows all three extra cells, or two with the reflex ability.
  for (int j = 0; j < 3; ++j) row[j].visible = j < shown;

  game.timers.start(TimerId::Timer5);
}

void EnemyAttackTick(Game& game) {
  GameState& st = game.state;
  Screen& s = game.screen;
  for (int i = 0; i < 3; ++i) {
    // A paralysed slot's bar stays where it is until ParalysisEnds.
    if (!s.Image6[i].visible || s.Shape5[i].visible) continue;
    Element& bar = s.Shape2[i];
    bar.width += st.enemyBarStep[i];
    if (bar.width < s.Shape1[i].width) continue;

    // The blow lands.
    bar.width = 1;
    const int k = st.enemyAttackKind[i];
    // Heavier kinds divide the damage less and add more. With enemyDamage 20, a light blow gives 5
    // + 2 plus 0..3, and a heavy one gives 10 + 6 plus 0..3. armourBonus then takes off its
    // percentage.
    double d = st.enemyDamage[i] / static_cast<double>(5 - k) + 2 * k + static_cast<double>(Int(game.Rnd() * 4));
    d = static_cast<double>(Int(d - d * st.armourBonus / 100));
    st.life = clampToInt16(st.life - static_cast<int64_t>(d));
    if (st.enemyPicture[i] == kVampirePicture) {
      // A vampire heals by the damage it dealt, capped at its maximum health.
      st.enemyHealth[i] =
          clampToInt16(std::min<int64_t>(st.enemyHealth[i] + static_cast<int64_t>(d), st.enemyMaxHealth[i]));
      SetEnemyHealthBar(game, i);
    }
    if (BurnsMana(st.enemyPicture[i])) {
      // A mana burner takes half the damage from mana, never below 0.
      st.mana = clampToInt16(std::max<int64_t>(0, st.mana - Int(d / 2)));
      SetManaBar(game);
    }
    ShowHitFlash(game, s.Image7);
    PlayPunch(game);
    if (st.life <= 0) {
      HeroDefeated(game);
      // Returning skips re-arming and the later slots, since HeroDefeated has already stopped the
      // fight timers.
      return;
    }
    SetLifeBar(game);
    // With concentration the first light blow leaves the hero's typing alone.
    if (k == 1 && st.concentrationGuard) {
      st.concentrationGuard = false;
    } else {
      ResetCombinations(game);
    }
    ArmEnemyAttack(game, i);
  }
}

void RearmTick(Game& game, int slot) {
  // Stopping first makes this timer fire once per start.
  game.timers.stop(RearmTimer(slot));
  ArmEnemyAttack(game, slot);
}

void ParalysisEnds(Game& game, int slot) {
  game.timers.stop(ParalysisTimer(slot));
  game.screen.Shape5[slot].hide();
  ArmEnemyAttack(game, slot);
}

void HitFlashEnds(Game& game) {
  game.timers.stop(TimerId::Timer12);
  // This is the off-screen place where the layout parks the flash.
  game.screen.Image9.left = -1000;
}

}  // namespace tq
