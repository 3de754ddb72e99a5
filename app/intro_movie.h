#pragma once

#include <QImage>
#include <QMovie>
#include <QObject>
#include <functional>

#include "core/element.h"
#include "core/game_files.h"

namespace tq {

/// The intro's animated picture, the picture of the screen's browser element: it plays while the
/// element shows it and is dropped when the element hides.
class IntroMovie {
 public:
  /// The playing picture is a child of `owner`; `frameChanged` runs (in `owner`'s thread) at each
  /// new frame.
  IntroMovie(QObject* owner, std::function<void()> frameChanged);

  /// Starts the picture when `browser` shows one (its file found through `files`) and stops it
  /// when it no longer does. A file far beyond any intro picture is refused until the element
  /// hides.
  void follow(const Element& browser, const GameFiles& files);
  /// Whether an intro picture is running.
  bool playing() const { return movie_ != nullptr; }
  /// The frame on show; only while `playing`.
  QImage frame() const { return movie_->currentImage(); }

 private:
  QObject* owner_;
  std::function<void()> frameChanged_;
  QMovie* movie_ = nullptr;
  bool refused_ = false;  ///< the picture's file is too large to be one
};

}  // namespace tq
