#pragma once

#include <unistd.h>

#include <filesystem>
#include <string>

#include "core/game.h"
#include "core/logging_media.h"
#include "core/startup.h"

namespace tq {

/// A started game on the logging media fake, working in a fresh temporary directory.
struct TestGame {
  explicit TestGame(uint64_t seed = 1) : game(media, files()) {
    media.setClock([this] { return game.timers.now(); });
    StartUp(game, seed);
  }
  ~TestGame() {
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
  }

  std::filesystem::path dir;
  LoggingMedia media;
  Game game;

 private:
  GameFiles files() {
    static int counter = 0;
    dir = std::filesystem::temp_directory_path() /
          ("tapquest-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::filesystem::create_directories(dir);
    return GameFiles::standard(dir);
  }
};

}  // namespace tq
