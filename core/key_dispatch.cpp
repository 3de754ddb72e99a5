#include "core/key_dispatch.h"

#include "core/focus.h"
#include "core/game.h"
#include "core/pause.h"
#include "core/screen.h"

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

void KeyDown(Game& game, int keyCode) {
  game.events.input(game);

  // While paused, the first key only resumes; the Pause key pauses (no fight reads it).
  if (Paused(game)) {
    Resume(game);
    return;
  }
  if (keyCode == vk::kPause) {
    Pause(game);
    return;
  }
  game.events.key(game, keyCode);
}

void InstallKeyDispatch(Game& game) { game.events.onKey(kFocusedButtonKeys, PressFocusedButton); }

}  // namespace tq
