// The window's cost of drawing: one full repaint of the chapter 1 map with its status area, at
// 1x and 2x, and of the start menu over its backdrop (scaled where it is drawn, never kept) at the
// first start's size on a 1920 x 1080 screen, rendered off screen (QT_QPA_PLATFORM=offscreen is
// set here).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <cstdlib>

#include "app/form1.h"
#include "core/logging_media.h"
#include "core/startup.h"

namespace tq {
namespace {

struct Window {
  explicit Window(bool toMap = true) : game(media, GameFiles::standard("/tmp")) {
    media.setClock([this] { return game.timers.now(); });
    StartUp(game, 3);
    game.advanceBy(1000);
    if (!toMap) return;
    game.events.click(game, "Command1");
    game.events.click(game, "Command19");
    game.events.click(game, "Command4");
    game.advanceBy(300);
    game.state.map.fog.fill(false);  // the whole map, as late in a chapter
  }
  LoggingMedia media;
  Game game;
};

void Repaint(benchmark::State& s, int scale) {
  Window w;
  Form1 form(w.game);
  form.resize(Form1::kTwipsWide / 15 * scale, Form1::kTwipsHigh / 15 * scale);
  QImage target(form.size(), QImage::Format_RGB32);
  for (auto _ : s) {
    form.render(&target);
    benchmark::DoNotOptimize(target.bits());
  }
}
void BM_RepaintStartMenu1264x918(benchmark::State& s) {
  Window w(false);
  Form1 form(w.game);
  form.resize(1264, 918);
  QImage target(form.size(), QImage::Format_RGB32);
  for (auto _ : s) {
    form.render(&target);
    benchmark::DoNotOptimize(target.bits());
  }
}
BENCHMARK(BM_RepaintStartMenu1264x918)->Unit(benchmark::kMicrosecond);
void BM_RepaintWholeWindow1x(benchmark::State& s) { Repaint(s, 1); }
void BM_RepaintWholeWindow2x(benchmark::State& s) { Repaint(s, 2); }
BENCHMARK(BM_RepaintWholeWindow1x)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RepaintWholeWindow2x)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tq

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  return 0;
}
