#pragma once

#include <filesystem>

#include "core/game.h"
#include "core/logging_media.h"
#include "core/startup.h"
#include "tests/support/temp_folder.h"

namespace tq {

/// A started game on the logging media fake, working in a fresh temporary directory.
struct TestGame {
  explicit TestGame(uint64_t seed = 1) : game(media, GameFiles::standard(dir)) {
    media.setClock([this] { return game.timers.now(); });
    StartUp(game, seed);
  }

  TempFolder folder;
  const std::filesystem::path& dir = folder.path;
  LoggingMedia media;
  Game game;
};

}  // namespace tq
