// What the typing coach costs: a key recorded on the fight's key path, a fight written to the
// history, the Statystyki screen opened over a long history, and the suggested difficulty worked
// out by playing the chapter's fights.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>

#include "bot/fight_simulator.h"
#include "coach/coach.h"
#include "presentation/difficulty.h"
#include "presentation/stats_screen.h"
#include "tests/support/test_game.h"

namespace tq {

namespace {

namespace fs = std::filesystem;

// A fight of 120 keys over ten letters with a few slips, as a short real fight has.
FightRecord typicalFight(int n) {
  FightKeys k;
  int64_t at = 0;
  for (int i = 0; i < 120; ++i) {
    const char letter = static_cast<char>('A' + (i * 7 + n) % 26);
    const bool slip = i % 11 == 0;
    k.record(i % 4 == 0 ? 0 : letter, slip ? 'V' : letter, !slip, at += 180 + i % 90);
  }
  FightRecord f = MakeFightRecord(k);
  f.atMs = 1700000000000 + n;
  f.chapter = 1 + n % 4;
  f.level = 5;
  f.difficulty = 150;
  f.enemySpeed = 15;
  f.enemies = 2;
  return f;
}

fs::path freshFolder(const char* what) {
  fs::path dir = fs::temp_directory_path() / ("tapquest-bench-" + std::string(what) + "-" + std::to_string(getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  return dir;
}

void BM_CoachRecordKey(benchmark::State& state) {
  TestGame t;
  Game& g = t.game;
  int64_t i = 0;
  for (auto _ : state) {
    // Right and wrong keys, with and without a letter expected; the fight is forgotten now and
    // then so the log keeps taking keys.
    const char letter = static_cast<char>('A' + i % 26);
    RecordFightKey(g, (i & 3) ? letter : 0, (i % 9) ? letter : 'V', i % 9 != 0);
    if (++i % 4000 == 0) CoachOf(g).fight.clear();
  }
}
BENCHMARK(BM_CoachRecordKey);

void BM_CoachWriteFight(benchmark::State& state) {
  const fs::path dir = freshFolder("write");
  History h;
  h.open(dir / kHistoryFile);
  const FightRecord fight = typicalFight(1);
  for (auto _ : state) {
    FightRecord f = fight;
    if (!h.append(f)) state.SkipWithError("the fight was not stored");
  }
  h.close();
  fs::remove_all(dir);
}
BENCHMARK(BM_CoachWriteFight)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_StatsScreenOpenOverTenThousandFights(benchmark::State& state) {
  const fs::path dir = freshFolder("open");
  {
    History h;
    h.open(dir / kHistoryFile);
    for (int n = 0; n < 10000; ++n) {
      FightRecord f = typicalFight(n);
      h.append(f);
    }
  }
  LoggingMedia media;
  Game game(media, GameFiles::standard(dir));
  StartUp(game, 1);
  OpenHistory(game);
  game.advanceBy(1000);  // the start menu's buttons are live once the media are in
  for (auto _ : state) {
    if (!OpenStatsScreen(game)) state.SkipWithError("the screen did not open");
    CloseStatsScreen(game);
  }
  if (CoachOf(game).model.fights != 10000) state.SkipWithError("the history lost fights");
  CoachOf(game).history.close();
  fs::remove_all(dir);
}
BENCHMARK(BM_StatsScreenOpenOverTenThousandFights)->Unit(benchmark::kMillisecond)->UseRealTime();

// The difficulty panel opened at the start of chapter 1 after ten fights at state.range(0) words a
// minute, 97% right: the three fights of the chapter simulated afresh (nothing remembered) each time.
void BM_DifficultyPanelPlansTheChapter(benchmark::State& state) {
  TestGame t;
  Game& g = t.game;
  g.simulator = std::make_shared<BotFightSimulator>(g.files);
  FightRecord f = typicalFight(1);
  f.wpm = static_cast<double>(state.range(0));
  f.accuracy = 97;
  for (int i = 0; i < kSuggestionFights; ++i) CoachOf(g).model.add(f);
  for (auto _ : state) {
    CoachOf(g).plan.reset();
    OpenDifficultyPanel(g);
  }
  if (!PlayerSuggestion(g)) state.SkipWithError("no suggestion");
}
BENCHMARK(BM_DifficultyPanelPlansTheChapter)->Arg(30)->Arg(45)->Arg(90)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

}  // namespace tq
