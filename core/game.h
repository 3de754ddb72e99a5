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
class FightSimulator;

/// The one context every handler works on. No globals: tests build as many games as they like.
struct Game {
  /// A game before installation and start-up, playing through `m`, with its files in `f`.
  Game(Media& m, GameFiles f) : media(m), files(std::move(f)) {}
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;

  GameState state;      ///< the game record: hero, map, fight
  Session session;      ///< what the program keeps beside the record
  Screen screen;        ///< the window's elements
  Timers timers;        ///< the game's timers and clock
  Random rnd;           ///< the one random generator
  Media& media;         ///< the shell's sound and music player
  GameFiles files;      ///< where saves, maps, texts and media are
  TextCatalogue texts;  ///< the game's texts by key
  Events events;        ///< the elements' handlers: click, mouse move, change, drop, wheel
  /// The typing coach (coach/coach.h), made at its first use by `CoachOf`.
  mutable std::shared_ptr<Coach> coach;
  /// Plays fights for the suggested difficulty; set by the shell (core/fight_simulator.h), none in core tests.
  std::shared_ptr<FightSimulator> simulator;

  /// Shorthands for the generator and the design's arithmetic.
  double Rnd() { return rnd.Rnd(); }
  /// Advances the game clock, running every timer tick that falls due.
  void advanceBy(int64_t ms) { timers.advanceBy(*this, ms); }
};

}  // namespace tq
