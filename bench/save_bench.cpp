// One save and one load of a late game, file I/O included (the save flushes to disk), and the
// parts without the disk: writing the text and reading it back with every check.
#include <benchmark/benchmark.h>

#include "save/load_game.h"
#include "save/save_file.h"
#include "save/save_game.h"
#include "tests/save/save_fixtures.h"
#include "tests/support/test_game.h"

namespace tq {
namespace {

void BM_SaveGame(benchmark::State& s) {
  TestGame t;
  test::MakeLateGame(t.game);
  for (auto _ : s) {
    if (SaveSlot(t.game, 0) != SaveResult::Saved) s.SkipWithError("save failed");
  }
}
BENCHMARK(BM_SaveGame)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

void BM_LoadGame(benchmark::State& s) {
  TestGame t;
  test::MakeLateGame(t.game);
  if (SaveSlot(t.game, 0) != SaveResult::Saved) s.SkipWithError("save failed");
  for (auto _ : s) {
    if (LoadSlot(t.game, 0) != SlotStatus::Valid) s.SkipWithError("load failed");
  }
}
BENCHMARK(BM_LoadGame)->Unit(benchmark::kMicrosecond);

void BM_FormatSave(benchmark::State& s) {
  TestGame t;
  test::MakeLateGame(t.game);
  for (auto _ : s) benchmark::DoNotOptimize(FormatSave(CaptureSave(t.game.state)));
}
BENCHMARK(BM_FormatSave)->Unit(benchmark::kMicrosecond);

void BM_ParseSave(benchmark::State& s) {
  TestGame t;
  test::MakeLateGame(t.game);
  const std::string bytes = FormatSave(CaptureSave(t.game.state));
  for (auto _ : s) benchmark::DoNotOptimize(ParseSave(bytes));
}
BENCHMARK(BM_ParseSave)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tq
