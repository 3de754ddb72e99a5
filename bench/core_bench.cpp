// The cost of the core's hot paths: one key press in map mode, and one second of game time.
#include <benchmark/benchmark.h>

#include "core/game.h"
#include "core/key_dispatch.h"
#include "core/logging_media.h"
#include "core/startup.h"

namespace tq {
namespace {

struct BenchGame {
  BenchGame() : game(media, GameFiles::standard("/tmp")) {
    media.setClock([this] { return game.timers.now(); });
    StartUp(game, 7);
  }
  LoggingMedia media;
  Game game;
};

// A bordered field of grass: walking left and right never meets anything.
void MakeOpenField(Game& g) {
  for (int cell = 0; cell < kMapCells; ++cell) {
    int row = cell / kMapColumns, col = cell % kMapColumns;
    bool border = row == 0 || row == kMapRows - 1 || col == 0 || col == kMapColumns - 1;
    g.state.map.setTile(cell, border ? 13 : 11);
  }
  g.state.playerCell = 34;
  g.state.chapter = 1;
  g.session.mapLoaded = true;
  g.screen.Frame2.hide();
}

void BM_KeyDownMapMode(benchmark::State& s) {
  BenchGame b;
  MakeOpenField(b.game);
  int key = vk::kRight;
  for (auto _ : s) {
    KeyDown(b.game, key);
    int col = b.game.state.playerCell % kMapColumns;
    if (col >= 30) key = vk::kLeft;
    if (col <= 2) key = vk::kRight;
  }
}
BENCHMARK(BM_KeyDownMapMode);

void BM_SchedulerOneSecondStartUpTimers(benchmark::State& s) {
  BenchGame b;
  MakeOpenField(b.game);
  for (auto _ : s) b.game.advanceBy(1000);
}
BENCHMARK(BM_SchedulerOneSecondStartUpTimers);

}  // namespace
}  // namespace tq
