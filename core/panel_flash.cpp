#include "core/panel_flash.h"

#include "core/game.h"

namespace tq {

namespace {

/// The next phase of the flashing: the frame lit and dark in turn, then the timer stops.
void FlashTick(Game& game) {
  Screen& s = game.screen;
  if (s.flashingPanel == nullptr || --s.flashPhases <= 0) {
    if (s.flashingPanel != nullptr) s.flashingPanel->flashing = false;
    s.flashingPanel = nullptr;
    s.flashPhases = 0;
    game.timers.stop(TimerId::FlashTimer);
    return;
  }
  s.flashingPanel->flashing = s.flashPhases % 2 == 0;
}

}  // namespace

void FlashPanel(Game& game, Element& panel) {
  Screen& s = game.screen;
  if (s.flashingPanel != nullptr) s.flashingPanel->flashing = false;
  s.flashingPanel = &panel;
  // Lit, dark, lit, dark: each phase ends with a tick.
  s.flashPhases = 2 * kPanelFlashes;
  panel.flashing = true;
  game.timers.restart(TimerId::FlashTimer);
}

void InstallPanelFlash(Game& game) { game.timers.setHandler(TimerId::FlashTimer, FlashTick); }

}  // namespace tq
