/*
 * Closes a fight both ways. When no enemy picture is left, CheckVictory stops the attack timers
 * and starts Timer9. Timer9's VictoryReward pays experience and gold, then shows Frame8. A killed
 * hero gets the tombstone, and Timer14 then brings up the death panel, Frame15. Its buttons lead
 * to RetryFight or DeathPanelLoad, and ReturnToDeathPanel brings the panel back later.
 * AbandonFight tears the fight down. Every exit takes spellWeaponBonus back out of weaponBonus,
 * and focus on Command13 is cleared whenever the panel hides.
 */
#include "combat/enemies/end_of_combat.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "coach/coach.h"
#include "combat/enemies/attack_cycle.h"
#include "combat/enemies/fight_setup.h"
#include "combat/player/combat_screen.h"
#include "core/game.h"
#include "presentation/sound.h"
#include "save/save_panels.h"

namespace tq {

void CheckVictory(Game& game) {
  for (const Element& pic : game.screen.Image6)
    if (pic.visible) return;
  Timers& t = game.timers;
  for (TimerId id : {TimerId::Timer5, TimerId::Timer6, TimerId::Timer7, TimerId::Timer8}) t.stop(id);
  t.start(TimerId::Timer9);
  if (game.state.musicOn) StopMusic(game);
  PlayCue(game, Cue::FanfareX);
}

void VictoryReward(Game& game) {
  GameState& st = game.state;
  Screen& s = game.screen;

  // The blessing's bonus lasted for the fight only; a won fight gives the spell back.
  st.weaponBonus = clampToInt16(st.weaponBonus - st.spellWeaponBonus);
  if (st.abilities[4]) st.spellUsable[3] = true;
  st.spellWeaponBonus = 0;
  game.timers.stop(TimerId::Timer9);

  // Each enemy beyond the first adds half the sum again.
  double sum = 0;
  int count = 0;
  for (int16_t reward : st.enemyReward) {
    sum += reward;
    count += reward > 0 ? 1 : 0;
  }
  // Example: rewards 10, 20 and 0 give sum 30 and count 2, so e = 30 + 30 × 1 / 2 = 45. With no
  // reward the sum is 0, so e is 0.
  double e = sum + sum * (count - 1) / 2;
  // Gold is drawn before the 5% bonus, so that bonus raises only experience.
  const int64_t g = Int(game.Rnd() * e);
  if (st.abilities[7]) e = e * 1.05;
  const int64_t experience = Int(e);

  s.Label19[0].caption = "Zdobyłeś " + std::to_string(experience) + " doświadczenia!";
  s.Label35[0].caption = "Zdobyłeś " + std::to_string(g) + " złota!";
  // Experience stops at INT32_MAX instead of overflowing.
  st.experience = static_cast<int32_t>(std::min<int64_t>(INT32_MAX, st.experience + experience));
  // Gold is a 16-bit value: a rich hero stays at 32767 rather than wrapping into debt.
  st.gold = clampToInt16(st.gold + g);
  FinishFight(game, FightOutcome::Won);
  s.Frame8.show();
  PlayCue(game, Cue::Coins1);
}

void ClearEnemySlots(Game& game) {
  GameState& st = game.state;
  // Zeroes the seven per-slot stat arrays of all three slots.
  for (auto* field : {&st.enemyDamage, &st.enemySpeed, &st.enemyMagicResist, &st.enemyMaxHealth, &st.enemyHealth,
                      &st.enemyArmour, &st.enemyReward})
    field->fill(0);
}

void HeroDefeated(Game& game) {
  Screen& s = game.screen;
  Timers& t = game.timers;
  // The tombstone also tells ReturnToDeathPanel that the hero died.
  s.Image8[3].show();
  for (int i = 0; i < 3; ++i) {
    t.stop(ParalysisTimer(i));
    s.Shape5[i].hide();
  }
  for (TimerId id : {TimerId::Timer8, TimerId::Timer7, TimerId::Timer6, TimerId::Timer5}) t.stop(id);
  // Timer14 delays the death panel; ShowDeathPanel stops it again.
  t.start(TimerId::Timer14);
  PlayCue(game, Cue::Przegrana1);
}

void ShowDeathPanel(Game& game) {
  if (game.state.musicOn) StopMusic(game);
  game.timers.stop(TimerId::Timer14);
  FinishFight(game, FightOutcome::Lost);
  game.screen.Frame15.show();
  // The retry button takes the keyboard focus.
  game.screen.focus = &game.screen.Command13;
  PlayCue(game, Cue::Przegrana2);
}

void StopFightTimers(Game& game) {
  Timers& t = game.timers;
  for (TimerId id : {TimerId::Timer4, TimerId::Timer5, TimerId::Timer6, TimerId::Timer7, TimerId::Timer8,
                     TimerId::Timer9, TimerId::Timer12, TimerId::Timer14})
    t.stop(id);
  for (int i = 0; i < 3; ++i) {
    t.stop(ParalysisTimer(i));
    game.screen.Shape5[i].hide();
  }
}

void AbandonFight(Game& game) {
  GameState& st = game.state;
  Screen& s = game.screen;
  // The timers stop before the panels hide, so no tick acts on a screen that is being torn down.
  StopFightTimers(game);
  // The blessing belonged to the abandoned fight: its bonus must not be taken from another weapon.
  st.weaponBonus = clampToInt16(st.weaponBonus - st.spellWeaponBonus);
  st.spellWeaponBonus = 0;
  s.Image8[3].hide();
  for (Element* panel : {&s.Frame7, &s.Frame8, &s.Frame15}) panel->hide();
  // Focus is cleared only if it still points at the hidden retry button.
  if (s.focus == &s.Command13) s.focus = nullptr;
  st.inCombat = false;
  ClearEnemySlots(game);
}

void DeathPanelLoad(Game& game) {
  Screen& s = game.screen;
  // The corner menu's save, load and quit entries go, as when an entry is chosen; the
  // difficulty entry is left as it is.
  for (Element* entry : {&s.Label38, &s.Label39, &s.Label40}) entry->hide();
  game.timers.stop(TimerId::Timer10);
  s.Frame15.hide();
  s.Frame7.hide();
  if (s.focus == &s.Command13) s.focus = nullptr;
  OpenLoadPanel(game);
}

void ReturnToDeathPanel(Game& game) {
  Screen& s = game.screen;
  // This acts only in a fight the hero has lost whose panel was left for the load panel. Otherwise
  // it does nothing.
  if (!game.state.inCombat || !s.Image8[3].visible || s.Frame15.visible) return;
  s.Frame7.show();
  s.Frame15.show();
  s.focus = &s.Command13;
}

void RetryFight(Game& game) {
  GameState& st = game.state;
  Screen& s = game.screen;
  PlayFightMusic(game);
  s.Frame15.hide();
  s.Frame7.hide();
  if (s.focus == &s.Command13) s.focus = nullptr;
  st.inCombat = true;
  for (int i = 0; i < 3; ++i) {
    // Every slot gets back its full health, and a killed marker turns back into the enemy's
    // picture.
    st.enemyHealth[i] = st.enemyMaxHealth[i];
    if (s.Image8[i].visible) {
      s.Image8[i].hide();
      s.Image6[i].show();
    }
  }
  s.Image8[3].hide();
  st.life = clampToInt16(st.maxLife + st.vitalityItemBonus);
  // Mana gets half the vitality bonus. For example, a bonus of 9 gives Int(4.5) on top of maxMana.
  st.mana = clampToInt16(Int(st.vitalityItemBonus / 2.0) + st.maxMana);
  ClearCombatScreen(game);
  FillHeroBars(game);
  StartCombatOpening(game);
}

}  // namespace tq
