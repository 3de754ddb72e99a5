// Temporary bodies until the map files, grid and movement land; delete each as it is implemented.
#include "core/game.h"
#include "core/subsystems.h"
#include "world/map_file.h"
#include "world/movement.h"

namespace tq {
void InstallWorld(Game&) {}
std::optional<std::array<int16_t, kMapCells>> ReadMapFile(const std::filesystem::path&) { return std::nullopt; }
std::optional<std::array<int16_t, kMapCells>> ParseMapText(const std::string&) { return std::nullopt; }
bool LoadChapter1(Game&) { return false; }
bool LoadChapter(Game&, int) { return false; }
void Move(Game&, int) {}
void RevealAroundPlayer(Game&) {}
void PlaceSpriteOnPlayerCell(Game&) {}
void MonsterAnimationTick(Game&) {}
}  // namespace tq
