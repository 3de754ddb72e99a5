#include <QApplication>
#include <cstring>
#include <iostream>
#include <memory>
#include <string>

#include "app/form1.h"
#ifdef TQ_HAVE_AUDIO
#include "audio/audio_engine.h"
#endif
#include "core/logging_media.h"
#include "core/startup.h"
#include "headless/runner.h"

int main(int argc, char** argv) {
  for (int i = 1; i < argc; ++i)
    if (std::strcmp(argv[i], "--headless") == 0) return tq::RunHeadless(argc, argv);

  uint64_t seed = tq::ClockSeed();
  std::string dir = ".";
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    if (a == "--seed" && i + 1 < argc) seed = std::stoull(argv[++i]);
    else if (a == "--dir" && i + 1 < argc) dir = argv[++i];
  }

  QApplication app(argc, argv);
  QApplication::setApplicationName("Tapquest RPG");

  std::unique_ptr<tq::Media> audio;
#ifdef TQ_HAVE_AUDIO
  audio = tq::CreateAudioMedia();
#endif
  tq::LoggingMedia silent;
  tq::Media& media = audio ? *audio : silent;

  tq::Game game(media, tq::GameFiles::standard(dir));
  silent.setClock([&game] { return game.timers.now(); });
  tq::StartUp(game, seed);

  tq::Form1 window(game);
  window.show();
  return app.exec();
}
