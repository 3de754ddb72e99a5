// Temporary bodies until the save subsystem lands; delete each as it is implemented.
#include "core/game.h"
#include "core/subsystems.h"
#include "save/save_panels.h"

namespace tq {
void InstallSave(Game&) {}
void OpenSavePanel(Game&) {}
void OpenLoadPanel(Game&) {}
}  // namespace tq
