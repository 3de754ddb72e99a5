#include "character/character_install.h"

#include "core/game.h"
#include "core/subsystems.h"

namespace tq {

void InstallCharacter(Game& game) {
  // The start backdrop hides the status area until a hero is made or a game is loaded.
  game.screen.Frame14.move(0, 7200, 11900, 1450);
  game.screen.Frame14.back = {40, 32, 24};
  LayOutEquipment(game);
  LayOutCharacterPanel(game);
  LayOutAbilities(game);
  LayOutCharacterSheet(game);
  LayOutMerchant(game);
}

}  // namespace tq
