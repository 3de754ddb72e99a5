#pragma once

#include <cstdint>
#include <memory>

#include "core/events.h"
#include "core/game_files.h"
#include "core/game_state.h"
#include "core/media.h"
#include "core/random.h"
#include "core/screen.h"
#include "core/text_catalogue.h"
#include "core/timers.h"

namespace tq {

struct Coach;

/// The one context every handler works on. No globals: tests build as many games as they like.
struct Game {
  Game(Media& m, GameFiles f) : media(m), files(std::move(f)) {}
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;

  GameState state;
  Session session;
  Screen screen;
  Timers timers;
  Random rnd;
  Media& media;
  GameFiles files;
  TextCatalogue texts;
  Events events;
  /// The typing coach (coach/coach.h), made at its first use by `CoachOf`.
  mutable std::shared_ptr<Coach> coach;

  /// Shorthands for the generator and the design's arithmetic.
  double Rnd() { return rnd.Rnd(); }
  /// Advances the game clock, running every timer tick that falls due.
  void advanceBy(int64_t ms) { timers.advanceBy(*this, ms); }
};

}  // namespace tq
