// Temporary bodies until the world subsystem lands; delete each as it is implemented.
#include "core/game.h"
#include "core/subsystems.h"
#include "world/map_events.h"
#include "world/map_file.h"
#include "world/movement.h"

namespace tq {
void InstallWorld(Game&) {}
// Always returns no map, so PrepareChapterMap always shows its refusal notice and returns false.
std::optional<std::array<int16_t, kMapCells>> ReadMapFile(const std::filesystem::path&) { return std::nullopt; }
std::optional<std::array<int16_t, kMapCells>> ParseMapText(const std::string&) { return std::nullopt; }
// Both loaders report failure for every chapter.
bool LoadChapter1(Game&) { return false; }
bool LoadChapter(Game&, int) { return false; }
// Movement, reveal, sprite placement and animation change nothing in the game.
void Move(Game&, int) {}
void RevealAroundPlayer(Game&) {}
void PlaceSpriteOnPlayerCell(Game&) {}
void MonsterAnimationTick(Game&) {}
void EncounterCheck(Game&) {}
void ReturnToMapAfterVictory(Game&) {}
void ChapterChange(Game&, const std::string&, bool) {}
void TitleCardExpiry(Game&) {}
}  // namespace tq
