#include "core/screen_owner.h"

#include <algorithm>
#include <array>

#include "core/game.h"

namespace tq {

namespace {

/// The panels that wait for the player over the map, the Statystyki screen (the typing coach's
/// own element) last; the start screen needs no place here, as no map is live while it is shown.
std::array<const Element*, 10> PanelsOverMap(const Screen& s) {
  return {&s.Frame3,  &s.Frame9,  &s.Frame10, &s.Frame11, &s.Frame16,
          &s.Frame18, &s.Frame20, &s.Frame21, &s.Frame22, s.find("StatsScreen")};
}

}  // namespace

// Asked on every map key: ten panels are looked at, not the whole screen.
bool PanelOverMap(const Screen& s) {
  for (const Element* panel : PanelsOverMap(s))
    if (panel != nullptr && panel->shown()) return true;
  return false;
}

// Asked only when a step was refused: the uppermost is the one drawn last.
Element* TopPanelOverMap(const Screen& s) {
  const std::array<const Element*, 10> panels = PanelsOverMap(s);
  const auto& all = s.all();
  for (auto it = all.rbegin(); it != all.rend(); ++it)
    if ((*it)->shown() && std::find(panels.begin(), panels.end(), *it) != panels.end()) return *it;
  return nullptr;
}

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
