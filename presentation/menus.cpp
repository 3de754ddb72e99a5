#include "presentation/menus.h"

#include "core/game.h"
#include "presentation/difficulty.h"
#include "presentation/sound.h"
#include "presentation/stats_screen.h"
#include "save/save_panels.h"

namespace tq {

namespace {

constexpr Rgb kSwitchOnBorder{0, 192, 0};
constexpr Rgb kSwitchOffBorder{255, 0, 0};

void showIndicator(Element& shape, bool on) {
  shape.borderColor = on ? kSwitchOnBorder : kSwitchOffBorder;
  shape.fill = on ? FillStyle::Transparent : FillStyle::DiagonalHatch;
}

}  // namespace

void ShowSoundIndicators(Game& game) {
  showIndicator(game.screen.Shape4[0], game.state.soundOn);
  showIndicator(game.screen.Shape4[1], game.state.musicOn);
}

void CloseMenu(Game& game) {
  Screen& s = game.screen;
  for (Element* e : {&s.Label38, &s.Label39, &s.Label40, &s.Label46}) e->hide();
  if (Element* stats = s.find("StatsEntry")) stats->hide();
  game.timers.stop(TimerId::Timer10);
}

void Label37_MouseMove(Game& game) {
  // Nothing opens over the Statystyki screen: it is closed first.
  if (game.state.inCombat || game.state.inDialogue || StatsScreenOpen(game)) return;
  Screen& s = game.screen;
  for (Element* e : {&s.Label38, &s.Label39, &s.Label40, &s.Label46}) e->show();
  if (Element* stats = s.find("StatsEntry")) stats->show();

  // An open menu is not kept open by the handle: its second runs from the first touch.
  game.timers.start(TimerId::Timer10);
}

void HoldMenu(Game& game) { game.timers.restart(TimerId::Timer10); }

void Label38_Click(Game& game) {
  CloseMenu(game);
  OpenSavePanel(game);
}

void Label39_Click(Game& game) {
  CloseMenu(game);
  OpenLoadPanel(game);
}

void Label40_Click(Game& game) {
  CloseMenu(game);
  OpenQuitQuestion(game);
}

void Label46_Click(Game& game) {
  CloseMenu(game);
  OpenDifficultyPanel(game);
}

void Label43_Click(Game& game) {
  ToggleSound(game);
  ShowSoundIndicators(game);
}

void Label44_Click(Game& game) {
  ToggleMusic(game);
  ShowSoundIndicators(game);
}

}  // namespace tq
