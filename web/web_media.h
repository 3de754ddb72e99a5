#pragma once

#include <cstdint>
#include <string>

#include "core/media.h"

namespace tq {

/// The game's media in the browser: each call goes at once to the page's Web Audio engine
/// (web/audio.js, Module.tqAudio), which keeps positions with the AudioContext's clock and knows
/// each file's length from the media list. Without that engine the game runs silent: lengths and
/// positions are 0.
class WebMedia final : public Media {
 public:
  /// Binds element `element` to a file; the engine finds it in its list by the path's last part.
  void setFile(int element, const std::string& path) override;
  /// Opens, plays, pauses, stops or rewinds element `element`; returns at once.
  void send(int element, MediaCommand cmd) override;
  /// Where the element stands in ms, from the AudioContext's clock.
  int64_t position(int element) const override;
  /// The opened file's length in ms, as the desktop's engine gives it.
  int64_t length(int element) const override;
  /// The element's loudness, 0 to 1.
  void setVolume(int element, double gain) override;
};

}  // namespace tq
