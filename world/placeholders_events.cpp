// Temporary bodies until the map events land; delete each as it is implemented.
#include "core/game.h"
#include "core/subsystems.h"
#include "world/map_events.h"

namespace tq {
void InstallMapEvents(Game&) {}
void EncounterCheck(Game&) {}
void ReturnToMapAfterVictory(Game&) {}
void ChapterChange(Game&, const std::string&, bool) {}
void TitleCardExpiry(Game&) {}
}  // namespace tq
