#include "core/key_dispatch.h"

#include "core/focus.h"
#include "core/game.h"
#include "core/panel_flash.h"
#include "core/pause.h"
#include "core/screen.h"
#include "core/screen_owner.h"

namespace tq {

int DirectionOfKey(int keyCode) {
  switch (keyCode) {
    case vk::kLeft:
    case vk::kA:
      return -1;
    case vk::kUp:
    case vk::kW:
      return -kMapColumns;
    case vk::kRight:
    case vk::kD:
      return 1;
    case vk::kDown:
    case vk::kS:
      return kMapColumns;
    default:
      return 0;
  }
}

InputOutcome KeyDown(Game& game, int keyCode) {
  game.events.input(game);

  // While paused, the first key only resumes; the Pause key pauses (no fight reads it).
  if (Paused(game)) {
    Resume(game);
    return InputOutcome::Resumed;
  }
  if (keyCode == vk::kPause) {
    Pause(game);
    return InputOutcome::Done;
  }
  if (game.events.key(game, keyCode)) return InputOutcome::Done;
  // A step refused because a panel holds the hero: the panel says so, or the game seems to hang.
  if (DirectionOfKey(keyCode) != 0) {
    if (Element* panel = PanelHoldingHero(game)) {
      FlashPanel(game, *panel);
      return InputOutcome::HeldByPanel;
    }
  }
  // A key nobody takes still reached the game.
  return InputOutcome::Done;
}

void InstallKeyDispatch(Game& game) {
  game.events.onKey(kFocusedButtonKeys, PressFocusedButton);
  InstallPanelFlash(game);
}

}  // namespace tq
