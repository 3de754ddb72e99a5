// Puts the fight on the window: the combat screen, the victory and death panels, the picture
// stores, the fight's timers and the clicks of the end-of-fight panels.
#include "combat/combat_layout.h"
#include "combat/enemies/attack_cycle.h"
#include "combat/enemies/end_of_combat.h"
#include "combat/player/combat_screen.h"
#include "combat/player/combinations.h"
#include "core/game.h"
#include "core/key_dispatch.h"
#include "core/subsystems.h"
#include "presentation/menus.h"
#include "world/map_events.h"

namespace tq {

namespace {

void fillPictureStores(Screen& s) {
  for (int i = 0; i < 15; ++i) s.Image5[i].picture = "enemy/" + std::to_string(i);
  for (int i = 0; i < 4; ++i) s.Image15[i].picture = "spell/" + std::to_string(i);
  for (int i = 0; i < 2; ++i) s.Image16[i].picture = "hit/" + std::to_string(i);
  s.Image9.picture = s.Image16[0].picture;
}

void registerTimers(Game& game) {
  Timers& t = game.timers;
  t.setHandler(TimerId::Timer4, CombatOpeningTick);
  t.setHandler(TimerId::Timer5, EnemyAttackTick);
  for (int slot = 0; slot < 3; ++slot) {
    t.setHandler(RearmTimer(slot), [slot](Game& g) { RearmTick(g, slot); });
    t.setHandler(ParalysisTimer(slot), [slot](Game& g) { ParalysisEnds(g, slot); });
  }
  t.setHandler(TimerId::Timer9, VictoryReward);
  t.setHandler(TimerId::Timer12, HitFlashEnds);
  t.setHandler(TimerId::Timer14, ShowDeathPanel);
}

void registerClicks(Events& ev) {
  // Either result line of the victory panel leads back to the map; the death title does nothing.
  auto resultLine = [](Game& g, int index) {
    if (index == 0 && g.screen.Frame8.shown()) ReturnToMapAfterVictory(g);
  };
  ev.onClick("Label19", resultLine);
  ev.onClick("Label35", resultLine);
  ev.onClick("Command13", [](Game& g, int) {
    if (g.screen.Frame15.shown()) RetryFight(g);
  });
  ev.onClick("Command12", [](Game& g, int) {
    if (g.screen.Frame15.shown()) DeathPanelLoad(g);
  });
  ev.onClick("Command14", [](Game& g, int) {
    if (g.screen.Frame15.shown()) OpenQuitQuestion(g);
  });
}

}  // namespace

void InstallCombat(Game& game) {
  game.events.onKey(kFightKeys, [](Game& g, int keyCode) {
    if (!g.state.inCombat) return false;
    HandleCombatKey(g, keyCode);
    return true;
  });
  LayOutCombatScreen(game);
  ApplyLayout(game.screen, game.texts, kEndOfFightLayout);
  fillPictureStores(game.screen);
  registerTimers(game);
  registerClicks(game.events);
}

}  // namespace tq
