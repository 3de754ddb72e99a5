// The world map's hot paths: one step with its reveal, and one tick of the monsters' walk.
#include <benchmark/benchmark.h>

#include "core/game.h"
#include "core/logging_media.h"
#include "core/startup.h"
#include "world/map_file.h"
#include "world/movement.h"

namespace tq {
namespace {

struct WorldBenchGame {
  WorldBenchGame() : game(media, GameFiles::standard("/tmp")) {
    media.setClock([this] { return game.timers.now(); });
    StartUp(game, 7);
  }
  LoggingMedia media;
  Game game;
};

// A fenced meadow where every other inner cell is dirt, so steps switch the sprite's picture.
void MakeMeadow(Game& g) {
  for (int cell = 0; cell < kMapCells; ++cell) {
    int row = cell / kMapColumns, col = cell % kMapColumns;
    bool border = row == 0 || row == kMapRows - 1 || col == 0 || col == kMapColumns - 1;
    g.state.map.setTile(cell, border ? 13 : (col % 2 ? 11 : 0));
  }
  g.state.playerCell = 34;
  PlaceSpriteOnPlayerCell(g);
}

void BM_MoveWithReveal(benchmark::State& s) {
  WorldBenchGame b;
  MakeMeadow(b.game);
  int d = 1;
  for (auto _ : s) {
    Move(b.game, d);
    int col = b.game.state.playerCell % kMapColumns;
    if (col >= 31) d = -1;
    if (col <= 1) d = 1;
    b.game.state.map.fog[b.game.state.playerCell + kMapColumns] = true;  // keep some fog to lift
  }
}
BENCHMARK(BM_MoveWithReveal);

// The shipped chapter 1 map, every cell uncovered: the tick's worst case.
void BM_MonsterAnimationTick(benchmark::State& s) {
  WorldBenchGame b;
  if (!LoadChapter1(b.game)) {
    s.SkipWithError("chapter 1 map not found");
    return;
  }
  b.game.state.map.fog.fill(false);
  for (auto _ : s) {
    MonsterAnimationTick(b.game);
    benchmark::DoNotOptimize(b.game.state.map.picture.data());
  }
}
BENCHMARK(BM_MonsterAnimationTick);

}  // namespace
}  // namespace tq
