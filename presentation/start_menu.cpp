/*
 * The start menu's buttons: two hide the menu before opening the intro or load panel; the third
 * requests quitting.
 */
#include "presentation/start_menu.h"

#include "core/game.h"
#include "presentation/intro.h"
#include "save/save_panels.h"

namespace tq {

void Command1_Click(Game& game) {
  game.screen.Frame2.hide();
  StartIntro(game);
}

void Command2_Click(Game& game) {
  game.screen.Frame2.hide();
  OpenLoadPanel(game);
}

// Only raises the session's quit flag; nothing is saved here.
void Command3_Click(Game& game) { game.session.quitRequested = true; }

}  // namespace tq
