#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/media.h"

namespace tq {

/// Media that plays nothing: it logs every command and lets positions run with the game clock.
/// Used by the runner and the tests.
class LoggingMedia : public Media {
 public:
  /// `clock` gives the current game time in ms (the scheduler's "now").
  explicit LoggingMedia(std::function<int64_t()> clock = {}) : clock_(std::move(clock)) {}

  /// Sets the game clock positions run with.
  void setClock(std::function<int64_t()> clock) { clock_ = std::move(clock); }
  /// Logs the binding; the file is not read.
  void setFile(int element, const std::string& path) override;
  /// Logs the command and starts, pauses, stops or rewinds the element's virtual playback.
  void send(int element, MediaCommand cmd) override;
  /// Where the virtual playback stands, from the clock; it stops at the length.
  int64_t position(int element) const override;
  /// The set length, or one from the file's kind once the element is opened.
  int64_t length(int element) const override;
  /// Remembers the loudness; nothing is played.
  void setVolume(int element, double gain) override { elements_[element].volume = gain; }
  /// The loudness last set for an element (1 until set).
  double volume(int element) const { return elements_[element].volume; }

  /// Length an element reports once opened (tests); by default from the file's kind.
  void setLength(int element, int64_t ms) { elements_[element].length = ms; }
  /// Whether element `element` is playing now.
  bool playing(int element) const;

  /// Commands sent since the last take, as (file name, command) pairs.
  std::vector<std::pair<std::string, std::string>> take();
  /// Every command logged, taken or not.
  const std::vector<std::pair<std::string, std::string>>& log() const { return log_; }

 private:
  struct Item {
    std::string file;
    bool opened = false;
    bool playing = false;
    int64_t length = -1;
    int64_t position = 0;   ///< position when last paused/stopped/started
    int64_t startedAt = 0;  ///< clock when play began
    double volume = 1.0;
  };
  int64_t now() const { return clock_ ? clock_() : 0; }

  std::function<int64_t()> clock_;
  std::array<Item, kMediaCount> elements_;
  std::vector<std::pair<std::string, std::string>> log_;
  size_t taken_ = 0;
};

}  // namespace tq
