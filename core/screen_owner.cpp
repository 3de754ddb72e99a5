#include "core/screen_owner.h"

#include "core/game.h"

namespace tq {

namespace {

/// The panels that wait for the player over the map. The start screen needs no place here: no map
/// is live while it is shown. The Statystyki screen is the typing coach's own element.
bool HoldsMap(const Screen& s, const Element* e) {
  for (const Element* panel :
       {&s.Frame3, &s.Frame9, &s.Frame10, &s.Frame11, &s.Frame16, &s.Frame18, &s.Frame20, &s.Frame21, &s.Frame22})
    if (e == panel) return true;
  return e->name == "StatsScreen";
}

}  // namespace

Element* TopPanelOverMap(const Screen& s) {
  const auto& all = s.all();
  for (auto it = all.rbegin(); it != all.rend(); ++it)
    if (HoldsMap(s, *it) && (*it)->shown()) return *it;
  return nullptr;
}

bool PanelOverMap(const Screen& s) { return TopPanelOverMap(s) != nullptr; }

Element* PanelHoldingHero(const Game& game) {
  if (!game.session.mapLoaded || game.state.inCombat || game.state.inDialogue) return nullptr;
  return TopPanelOverMap(game.screen);
}

bool MapKeysLive(const Game& game) {
  return game.session.mapLoaded && !game.state.inCombat && !game.state.inDialogue && !PanelOverMap(game.screen);
}

bool LevelUpWaiting(const Screen& s) {
  // Creation uses the same panel with "Gotowe" of its own (Command4); a level-up shows Command5.
  return s.Frame3.shown() && s.Command5.visible;
}

}  // namespace tq
