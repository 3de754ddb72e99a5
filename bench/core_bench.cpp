// The cost of the core's hot paths: one key press in map mode, and one second of game time.
#include <benchmark/benchmark.h>

#include "bot/autoplay.h"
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

namespace tq {
namespace {

// A new hero on chapter 1, made through the panels as a player makes one.
void NewHero(Game& g) {
  g.advanceBy(1000);
  g.events.click(g, "Command1");
  g.events.click(g, "Command19");
  g.events.click(g, "Command4");
  g.advanceBy(300);
}

void BM_KeyDownDialogueSpace(benchmark::State& s) {
  BenchGame b;
  Game& g = b.game;
  NewHero(g);
  // The first guide stands below the start: step towards him whenever his talk has ended.
  for (auto _ : s) {
    if (!g.state.inDialogue) {
      s.PauseTiming();
      g.state.map.setTile(100, 19);
      g.state.playerCell = 67;
      KeyDown(g, vk::kDown);
      s.ResumeTiming();
    }
    KeyDown(g, vk::kSpace);
  }
}
BENCHMARK(BM_KeyDownDialogueSpace);

void BM_AutoplayWholeStory(benchmark::State& s) {
  int64_t virtualMs = 0;
  for (auto _ : s) {
    BenchGame b;
    BotConfig cfg;
    Autoplay bot(b.game, cfg);
    const BotReport r = bot.playToEnd();
    if (!r.finished) s.SkipWithError("the autoplay player did not finish");
    virtualMs = r.totalMs;
  }
  s.counters["virtual_minutes"] = static_cast<double>(virtualMs) / 60000.0;
}
BENCHMARK(BM_AutoplayWholeStory)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
}  // namespace tq
