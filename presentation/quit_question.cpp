#include "presentation/quit_question.h"

#include "core/game.h"
#include "presentation/menus.h"

namespace tq {

void OpenQuitQuestion(Game& game) {
  Screen& s = game.screen;
  // The death screen's route leaves "ustaw poz.t." alone; the menu's own route has closed it already.
  for (Element* e : {&s.Label38, &s.Label39, &s.Label40}) e->hide();
  game.timers.stop(TimerId::Timer10);
  s.Frame9.show();
}

void Command7_Click(Game& game) { game.screen.Frame9.hide(); }

void Command6_Click(Game& game) { game.session.quitRequested = true; }

}  // namespace tq
