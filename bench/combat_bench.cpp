// How long the fight's hot paths take: the reset after every action, one key press, one enemy tick.
#include <benchmark/benchmark.h>

#include <chrono>

#include "coach/coach.h"
#include "combat/enemies/attack_cycle.h"
#include "combat/enemies/fight_setup.h"
#include "combat/player/combat_actions.h"
#include "combat/player/combinations.h"
#include "tests/support/test_game.h"

namespace tq {

namespace {

// A three-enemy fight past its opening, silent so that the media log does not grow.
struct BenchFight : TestGame {
  BenchFight() {
    GameState& st = game.state;
    st.strength = 12;
    st.maxLife = 60;
    st.intelligence = 15;
    st.maxMana = 15;
    st.level = 10;
    st.chapter = 3;
    st.encounterCell = 64;
    st.soundOn = false;
    st.musicOn = false;
    st.spellUsable = {true, true, false, false};
    st.lifePotions = 3;
    st.manaPotions = 3;
    game.timers.stop(TimerId::Timer11);
    game.timers.stop(TimerId::Timer13);
    SetUpFixedGrassFight(game);
    game.advanceBy(25 * 50);
    // Time stands still in the benchmarks: no tick may interfere with the measured calls.
    for (int i = 0; i < kTimerCount; ++i) game.timers.stop(static_cast<TimerId>(i));
  }
};

template <typename F>
double timed(F&& f) {
  const auto t0 = std::chrono::steady_clock::now();
  f();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

}  // namespace

static void BM_ResetCombinations(benchmark::State& state) {
  BenchFight b;
  for (auto _ : state) ResetCombinations(b.game);
}
BENCHMARK(BM_ResetCombinations);

// The same with letter training on for three letters: every plain letter from the weighted draw.
static void BM_ResetCombinationsTraining(benchmark::State& state) {
  BenchFight b;
  CoachOf(b.game).training = {true, "QZX"};
  BeginFightTraining(b.game);
  for (auto _ : state) ResetCombinations(b.game);
}
BENCHMARK(BM_ResetCombinationsTraining);

// A right key: the first extra letter of the selected attack. A wrong key afterwards (untimed)
// steps back, so every iteration types the same letter from the same state.
static void BM_HandleCombatKeyRight(benchmark::State& state) {
  BenchFight b;
  const int n = AttackAction(1, false);
  HandleCombatKey(b.game, HeadCell(b.game.screen, n).caption[0]);
  const int right = ExtraRow(b.game.screen, n)[0].caption[0];
  for (auto _ : state) {
    state.SetIterationTime(timed([&] { HandleCombatKey(b.game, right); }));
    HandleCombatKey(b.game, '1');
  }
}
BENCHMARK(BM_HandleCombatKeyRight)->UseManualTime();

// A wrong key while nothing is selected: every head is looked at and none matches.
static void BM_HandleCombatKeyWrong(benchmark::State& state) {
  BenchFight b;
  for (auto _ : state) HandleCombatKey(b.game, '1');
}
BENCHMARK(BM_HandleCombatKeyWrong);

// One enemy tick with three enemies whose bars fill without a blow landing.
static void BM_EnemyAttackTickThreeEnemies(benchmark::State& state) {
  BenchFight b;
  Screen& s = b.game.screen;
  for (auto _ : state) {
    state.SetIterationTime(timed([&] { EnemyAttackTick(b.game); }));
    for (int i = 0; i < 3; ++i)
      if (s.Shape2[i].width > 1000) s.Shape2[i].width = 1;
  }
}
BENCHMARK(BM_EnemyAttackTickThreeEnemies)->UseManualTime();

// One enemy tick in which a blow lands: damage, hit flash, the reset of every combination, re-arm.
static void BM_EnemyAttackTickBlowLands(benchmark::State& state) {
  BenchFight b;
  Screen& s = b.game.screen;
  for (auto _ : state) {
    b.game.state.life = 10000;
    s.Shape2[0].width = 1094;
    b.game.timers.stop(TimerId::Timer12);
    state.SetIterationTime(timed([&] { EnemyAttackTick(b.game); }));
  }
}
BENCHMARK(BM_EnemyAttackTickBlowLands)->UseManualTime();

}  // namespace tq
