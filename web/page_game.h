#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>

#include "core/damage_tracker.h"
#include "core/game.h"
#include "core/input_outcome.h"
#include "core/logging_media.h"
#include "core/media.h"
#include "core/paint_list.h"

namespace tq {

/// The game as the web page runs it: started as the window starts it, driven through the door by
/// the page's script and drawn by it from the paint list. The page's pointer is read here as the
/// window reads its own (which element is under it, which row, which value), nothing more.
class PageGame {
 public:
  /// Starts the game with `seed` on `files` (the page's: the saves in a folder of its own, the
  /// shipped data in /data); plays through `media` when given, else silently through the logging
  /// media.
  PageGame(uint64_t seed, const GameFiles& files, std::unique_ptr<Media> media);

  /// The started game.
  Game& game() { return *game_; }
  /// The logging media the runner's `media` command reads (the silent one).
  LoggingMedia& silent() { return silent_; }

  /// The element under a point of the scene (twips), as the window finds it; null for none.
  Element* elementAt(double x, double y, bool forDrop = false);
  /// A mouse button went down at a scene point: a click, a row, a scroll value or a grab.
  InputOutcome press(double x, double y);
  /// The pointer moved to a scene point; `held`: the button is down.
  void move(double x, double y, bool held);
  /// The button came up at a scene point: ends a drag.
  void release(double x, double y);
  /// The wheel turned by `delta` (120 a notch, positive away from the player) at a scene point.
  void wheel(double x, double y, int delta);
  /// The element being dragged, drawn at the pointer by the page; null when none.
  const Element* dragging() const { return dragging_; }

  /// Everything the page needs to repaint what changed since the last call, as JSON: the damaged
  /// scene rectangles, the map cells and paint items that meet them, the dragged token, the name
  /// entry, the intro's picture and the session's state. `all`: the whole scene (a resize);
  /// `margin`: twips each damaged rectangle is widened by (a border's pen reaches past its element).
  std::string paint(bool all, double margin);
  /// The size of a shipped picture, read from its PNG header once.
  PictureSize pictureSize(const std::string& key);

 private:
  LoggingMedia silent_;
  std::unique_ptr<Media> media_;
  std::unique_ptr<Game> game_;
  DamageTracker tracker_;
  Element* dragging_ = nullptr;
  double dragX_ = 0, dragY_ = 0;
  int wheelPartial_ = 0;
  std::optional<TwipsRect> dragShown_;        ///< where the dragged token was last drawn
  std::map<std::string, PictureSize> sizes_;  ///< the pictures' sizes read so far
};

/// Whether the game has progress no save slot holds: a map is loaded and no slot's file holds
/// exactly what a save now would write. The page asks before it is left.
bool HasUnsavedProgress(const Game& game);

}  // namespace tq
