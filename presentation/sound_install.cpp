#include "core/game.h"
#include "core/subsystems.h"
#include "presentation/sound.h"

namespace tq {

void InstallSound(Game& game) {
  game.events.onVolume(SetVolume);
  // The loading caption and bar lie on the start menu (presentation_layout.h), which waits
  // for the media with its buttons disabled.
  game.timers.setHandler(TimerId::Timer13, LoadMedia);
}

}  // namespace tq
