#include "core/game.h"
#include "core/subsystems.h"
#include "presentation/sound.h"

namespace tq {

void InstallSound(Game& game) {
  Screen& s = game.screen;
  game.events.onVolume(SetVolume);
  // The loading caption and bar sit under the start menu's buttons, across the panel's width.
  s.Label45.caption = "Wczytywanie muzyki i dźwięków";
  s.Label45.move(240, 2520, 5160, 300);
  s.Label45.align = Align::Center;
  s.Label45.transparent = true;
  s.ProgressBar1.move(240, 2880, 5160, 300);
  s.ProgressBar1.minimum = 0;
  s.ProgressBar1.maximum = 100;
  s.ProgressBar1.value = 0;
  // The start menu waits for the media.
  for (Element* b : {&s.Command1, &s.Command2, &s.Command3}) b->enabled = false;

  game.timers.setHandler(TimerId::Timer13, LoadMedia);
}

}  // namespace tq
