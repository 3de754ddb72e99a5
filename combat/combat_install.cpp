// Puts the fight on the window: the combat screen, the victory and death panels, the picture
// stores, the fight's timers and the clicks of the end-of-fight panels.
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

void layOutVictoryPanel(Screen& s) {
  Element& f = s.Frame8;
  // As wide as the grown combat screen, so the longest result line fits.
  f.move(3350, 3000, 5010, 1260);
  f.back = {248, 236, 200};
  f.border = true;
  f.borderColor = {96, 62, 34};
  Element* lines[2] = {&s.Label19[0], &s.Label35[0]};
  const char* captions[2] = {"Zdobyłeś xxx doświadczenia!", "Znalazłeś xxx złota!"};
  for (int i = 0; i < 2; ++i) {
    Element& l = *lines[i];
    l.move(120, 180 + 480 * i, 4770, 420);
    l.caption = captions[i];
    l.back = f.back;
    l.fore = {70, 44, 24};
    l.fontSize = 12;
    l.bold = true;
    l.align = Align::Center;
  }
}

void layOutDeathPanel(Screen& s) {
  Element& f = s.Frame15;
  f.move(3950, 2500, 3810, 2500);
  f.back = {60, 20, 20};
  f.border = true;
  f.borderColor = {20, 0, 0};
  Element& title = s.Label19[1];
  title.move(120, 240, 3570, 480);
  title.caption = "Twój bohater nie żyje!";
  title.back = f.back;
  title.fore = {240, 210, 190};
  title.fontSize = 14;
  title.bold = true;
  title.align = Align::Center;
  Element* buttons[3] = {&s.Command13, &s.Command12, &s.Command14};
  const char* captions[3] = {"Powtórz walkę", "Wczytaj grę", "Wyjdź z gry"};
  for (int i = 0; i < 3; ++i) {
    buttons[i]->move(600, 960 + 460 * i, 2610, 375);
    buttons[i]->caption = captions[i];
    buttons[i]->fontSize = 10;
  }
}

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
  layOutVictoryPanel(game.screen);
  layOutDeathPanel(game.screen);
  fillPictureStores(game.screen);
  registerTimers(game);
  registerClicks(game.events);
}

}  // namespace tq
