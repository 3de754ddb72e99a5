#include "core/pause.h"

#include "core/game.h"
#include "core/layout.h"

namespace tq {

namespace {

// clang-format off
// The banner over the middle of the window while the game stands still.
constexpr ElementStyle kPauseLayout[] = {
    {.element = "PauseBanner", .left = 3950, .top = 2900, .width = 4000, .height = 1400, .caption = "Pauza", .fontSize = 36, .bold = true, .align = Align::Center, .fore = Rgb{255, 220, 120}, .back = Rgb{24, 20, 16}, .border = true, .visible = false},
};
// clang-format on

}  // namespace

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
  game.screen.addExtra("PauseBanner", nullptr, ElementKind::Label);
  ApplyLayout(game.screen, game.texts, kPauseLayout);
}

}  // namespace tq
