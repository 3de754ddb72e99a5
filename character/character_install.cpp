/*
 * Lays out each part of the character subsystem and registers its handlers, in a fixed order.
 */
#include "character/character_install.h"

#include "core/game.h"
#include "core/subsystems.h"

namespace tq {

void InstallCharacter(Game& game) {
  LayOutEquipment(game);
  LayOutCharacterPanel(game);
  LayOutAbilities(game);
  LayOutCharacterSheet(game);
  LayOutMerchant(game);
}

}  // namespace tq
