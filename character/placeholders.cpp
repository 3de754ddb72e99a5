// Temporary bodies until the character subsystem lands; delete each as it is implemented.
#include "character/character_sheet.h"
#include "character/creation.h"
#include "character/equipment.h"
#include "character/merchant.h"
#include "core/game.h"
#include "core/subsystems.h"

namespace tq {
void InstallCharacter(Game&) {}
void RefreshCharacterSheet(Game&) {}
void CheckLevelUp(Game&) {}
void ShowCharacterPanel(Game&) {}
void TurnPanelIntoLevelUpForm(Game&) {}
void ShowChosenPortrait(Game&) {}
std::string BonusText(int, int) { return {}; }
std::string HoverText(int, int) { return {}; }
void ShowEquipment(Game&) {}
void ShowPotionCounters(Game&) {}
void EquipItem(Game&, int, int) {}
void OpenMerchant(Game&) {}
}  // namespace tq
