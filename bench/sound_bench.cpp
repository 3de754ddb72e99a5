// What a sound costs the game thread: a cue ("prev" + "play") and the position reads of the music
// routines, on the real engine (its null output); and the one-off cost of opening all the
// game's media.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "core/game.h"
#include "core/startup.h"
#include "presentation/sound.h"
#ifdef TQ_HAVE_AUDIO
#include "audio/audio_engine.h"
#endif

namespace tq {

namespace {

std::filesystem::path MediaDir() { return std::filesystem::path(TQ_SOURCE_DATA_DIR) / "media"; }

#ifdef TQ_HAVE_AUDIO
std::unique_ptr<Media> Engine() {
  setenv("TAPQUEST_AUDIO_OUTPUT", "null", 1);
  return CreateAudioMedia();
}

void OpenAll(Media& m) {
  for (int i = 0; i < kMediaCount; ++i) {
    m.setFile(i, (MediaDir() / kMediaFiles[i]).string());
    m.send(i, MediaCommand::Open);
  }
}

void BM_EngineCue(benchmark::State& state) {
  auto m = Engine();
  if (!m) return state.SkipWithError("no audio output");
  OpenAll(*m);
  for (auto _ : state) {
    m->send(2, MediaCommand::Prev);
    m->send(2, MediaCommand::Play);
  }
}
BENCHMARK(BM_EngineCue);

void BM_EnginePlayCueThroughTheGame(benchmark::State& state) {
  auto m = Engine();
  if (!m) return state.SkipWithError("no audio output");
  Game game(*m, GameFiles::standard(std::filesystem::temp_directory_path()));
  game.files.dataDirs = {std::filesystem::path(TQ_SOURCE_DATA_DIR)};
  StartUp(game, 1);
  game.advanceBy(200);
  for (auto _ : state) PlayPunch(game);
}
BENCHMARK(BM_EnginePlayCueThroughTheGame);

void BM_EngineMapMusicDecision(benchmark::State& state) {
  // The reads PlayMapMusic makes: position and length of four elements.
  auto m = Engine();
  if (!m) return state.SkipWithError("no audio output");
  OpenAll(*m);
  m->send(9, MediaCommand::Play);
  for (auto _ : state) {
    int64_t sum = 0;
    for (int e : {7, 8, 11, 9}) sum += m->position(e) + m->length(e);
    benchmark::DoNotOptimize(sum);
  }
  m->send(9, MediaCommand::Stop);
}
BENCHMARK(BM_EngineMapMusicDecision);

void BM_EngineOpenAllMedia(benchmark::State& state) {
  for (auto _ : state) {
    auto m = Engine();
    if (!m) return state.SkipWithError("no audio output");
    OpenAll(*m);
    state.PauseTiming();
    m.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_EngineOpenAllMedia)->Unit(benchmark::kMillisecond)->Iterations(5);
#endif

}  // namespace

}  // namespace tq
