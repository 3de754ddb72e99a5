#include "core/pause.h"

#include "core/game.h"

namespace tq {

void Pause(Game& game) {
  game.timers.setFrozen(true);
  if (Element* b = game.screen.find("PauseBanner")) b->show();
}

void Resume(Game& game) {
  game.timers.setFrozen(false);
  if (Element* b = game.screen.find("PauseBanner")) b->hide();
}

bool Paused(const Game& game) { return game.timers.frozen(); }

void InstallPause(Game& game) {
  Element& b = game.screen.addExtra("PauseBanner", nullptr, ElementKind::Label);
  b.move(3950, 2900, 4000, 1400);
  b.caption = "Pauza";
  b.back = {24, 20, 16};
  b.fore = {255, 220, 120};
  b.border = true;
  b.bold = true;
  b.fontSize = 36;
  b.align = Align::Center;
  b.visible = false;
}

}  // namespace tq
