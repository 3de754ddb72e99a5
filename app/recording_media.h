#pragma once

#include <memory>

#include "core/logging_media.h"
#include "core/media.h"

namespace tq {

/// While a session is recorded, the game must see the same media positions and lengths that a
/// headless replay sees, or a tune's "has it ended?" question could draw different random
/// numbers. Commands go to the real engine (if any) for sound; answers come from a LoggingMedia
/// running on the game clock.
class RecordingMedia : public Media {
 public:
  /// Plays through `real` (nullptr: silent) and answers from `shadow`.
  RecordingMedia(Media* real, LoggingMedia& shadow) : real_(real), shadow_(shadow) {}
  /// Binds the file in both.
  void setFile(int element, const std::string& path) override {
    if (real_) real_->setFile(element, path);
    shadow_.setFile(element, path);
  }
  /// Sends the command to both.
  void send(int element, MediaCommand cmd) override {
    if (real_) real_->send(element, cmd);
    shadow_.send(element, cmd);
  }
  /// Sets the loudness in both.
  void setVolume(int element, double gain) override {
    if (real_) real_->setVolume(element, gain);
    shadow_.setVolume(element, gain);
  }
  /// The shadow's position, as a replay would see it.
  int64_t position(int element) const override { return shadow_.position(element); }
  /// The shadow's length, as a replay would see it.
  int64_t length(int element) const override { return shadow_.length(element); }

 private:
  Media* real_;
  LoggingMedia& shadow_;
};

}  // namespace tq
