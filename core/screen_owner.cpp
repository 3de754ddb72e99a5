#include "core/screen_owner.h"

#include "core/game.h"

namespace tq {

bool PanelOverMap(const Screen& s) {
  // The start screen needs no place here: no map is live while it is shown.
  for (const Element* panel :
       {&s.Frame3, &s.Frame9, &s.Frame10, &s.Frame11, &s.Frame16, &s.Frame18, &s.Frame20, &s.Frame21, &s.Frame22})
    if (panel->shown()) return true;
  // The Statystyki screen is the typing coach's own element.
  const Element* stats = s.find("StatsScreen");
  return stats != nullptr && stats->shown();
}

bool MapKeysLive(const Game& game) {
  return game.session.mapLoaded && !game.state.inCombat && !game.state.inDialogue && !PanelOverMap(game.screen);
}

bool LevelUpWaiting(const Screen& s) {
  // Creation uses the same panel with "Gotowe" of its own (Command4); a level-up shows Command5.
  return s.Frame3.shown() && s.Command5.visible;
}

}  // namespace tq
