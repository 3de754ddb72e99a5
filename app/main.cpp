#include <fcntl.h>
#include <malloc.h>
#include <unistd.h>

#include <QApplication>
#include <QIcon>
#include <QSettings>
#include <QSocketNotifier>
#include <QTimer>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>

#include "app/form1.h"
#include "app/recorder.h"
#include "app/recording_media.h"
#ifdef TQ_HAVE_AUDIO
#include "audio/audio_engine.h"
#endif
#include "bot/fight_simulator.h"
#include "coach/coach.h"
#include "core/logging_media.h"
#include "core/startup.h"
#include "headless/command_line.h"
#include "headless/export_stats.h"
#include "headless/runner.h"

namespace {

// SIGTERM or SIGINT closes the window the normal way, so a recording is finished properly. The
// handler only writes a byte to a pipe the event loop watches: nothing polls for it.
int gStopPipe[2] = {-1, -1};
extern "C" void RequestStop(int) {
  const char byte = 1;
  [[maybe_unused]] ssize_t n = write(gStopPipe[1], &byte, 1);
}

// The player's game folder: $XDG_DATA_HOME/tapquest-rpg, created on first start.
std::filesystem::path DefaultGameFolder() {
  std::filesystem::path base;
  if (const char* x = std::getenv("XDG_DATA_HOME"); x && *x)
    base = x;
  else if (const char* h = std::getenv("HOME"); h && *h)
    base = std::filesystem::path(h) / ".local" / "share";
  else
    base = std::filesystem::temp_directory_path();
  std::filesystem::path dir = base / "tapquest-rpg";
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  return dir;
}

}  // namespace

int main(int argc, char** argv) {
  // Two malloc arenas, not one a thread: the window's thread and the audio thread do all the
  // allocating, and every further arena would hold its own partly used pages. Blocks of 128 KB and
  // more (decoded sounds, the soundfont's samples, pictures) are mapped on their own and given back
  // whole when freed; glibc's moving threshold would put them in the heap, where they leave holes.
  mallopt(M_ARENA_MAX, 2);
  mallopt(M_MMAP_THRESHOLD, 128 * 1024);
  const tq::CommandLine options = tq::ParseCommandLine(argc, argv, tq::Shell::Window);
  if (const auto status = tq::AnswerCommandLine(options, std::cout, std::cerr)) return *status;
  if (options.action == tq::CommandLine::Action::Headless) return tq::RunHeadless(options);

  const uint64_t seed = options.seed ? *options.seed : tq::ClockSeed();
  const std::string& recordPath = options.record;
  const std::string& scriptPath = options.script;
  std::filesystem::path dir = options.dir.value_or("");
  if (dir.empty()) {
    dir = DefaultGameFolder();
  } else if (std::string why; !tq::PrepareGameFolder(dir, &why)) {
    // A folder given that does not exist yet is made, as the default one is on first start.
    std::cerr << "tapquest: cannot use the game folder " << dir.string() << ": " << why << "\n";
    return 2;
  }
  if (options.action == tq::CommandLine::Action::ExportStats) return tq::ExportStats(dir, options.exportStats);

  QApplication app(argc, argv);
  QApplication::setApplicationName("Tapquest RPG");
  QApplication::setDesktopFileName("tapquest-rpg");
  QApplication::setWindowIcon(QIcon::fromTheme("tapquest-rpg"));

  std::unique_ptr<tq::Media> audio;
#ifdef TQ_HAVE_AUDIO
  audio = tq::CreateAudioMedia();
#endif
  tq::LoggingMedia silent;
  tq::RecordingMedia recording(audio.get(), silent);
  tq::Media& media = !recordPath.empty() ? static_cast<tq::Media&>(recording)
                     : audio             ? *audio
                                         : static_cast<tq::Media&>(silent);

  tq::Game game(media, tq::GameFiles::standard(dir));
  silent.setClock([&game] { return game.timers.now(); });
  tq::StartUp(game, seed);
  tq::OpenHistory(game);
  game.simulator = std::make_shared<tq::BotFightSimulator>(game.files);

  std::string prelude;
  if (!scriptPath.empty()) {
    std::ifstream in(scriptPath, std::ios::binary);
    if (!in) {
      std::cerr << "tapquest: cannot read script " << scriptPath << "\n";
      return 2;
    }
    std::ostringstream text;
    text << in.rdbuf();
    prelude = text.str();
    std::istringstream lines(prelude);
    tq::Runner runner(game, silent, std::cout);
    if (int rc = runner.run(lines, std::cerr); rc != 0) return rc;
  }

  tq::Recorder recorder;
  if (!recordPath.empty() && !recorder.open(recordPath, seed, dir.string(), prelude, game.timers.now())) {
    std::cerr << "tapquest: cannot write the recording " << recordPath << "\n";
    return 2;
  }
  recorder.setFinalDump([&game, &silent] {
    std::ostringstream sink;
    tq::Runner runner(game, silent, sink);
    return runner.dumpState();
  });
  // The window's size, scaling and volumes live in $XDG_CONFIG_HOME/tapquest-rpg/.
  std::unique_ptr<QSettings> settings = tq::OpenSettingsStore();
  tq::Form1 window(game, recorder.active() ? &recorder : nullptr, settings.get());
  window.showAsRemembered();

  // For measuring start-up: TQ_EXIT_WHEN_READY=N quits N ms after the start menu's buttons are
  // enabled (the media loaded), so a timer of whole processes sees launch-to-usable.
  QTimer readyCheck;
  if (const char* ready = std::getenv("TQ_EXIT_WHEN_READY"); ready && *ready) {
    const int after = std::atoi(ready);
    QObject::connect(&readyCheck, &QTimer::timeout, [&game, &readyCheck, &app, after] {
      if (!game.screen.Command1.enabled || !game.screen.Command1.shown()) return;
      readyCheck.stop();
      QTimer::singleShot(after, &app, &QApplication::quit);
    });
    readyCheck.start(1);
  }
  std::unique_ptr<QSocketNotifier> stopWatch;
  if (pipe2(gStopPipe, O_CLOEXEC | O_NONBLOCK) == 0) {
    stopWatch = std::make_unique<QSocketNotifier>(gStopPipe[0], QSocketNotifier::Read);
    QObject::connect(stopWatch.get(), &QSocketNotifier::activated, &window, [&window] {
      char sink[16];
      while (read(gStopPipe[0], sink, sizeof sink) > 0) {
      }
      window.close();
    });
    std::signal(SIGTERM, RequestStop);
    std::signal(SIGINT, RequestStop);
  }
  return app.exec();
}
