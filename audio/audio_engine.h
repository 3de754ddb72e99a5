#pragma once

#include <memory>
#include <string>

#include "core/media.h"

namespace tq {

/// How the engine starts; the defaults are the game's.
struct AudioOptions {
  /// ALSA device name; empty = "default" (TAPQUEST_AUDIO_OUTPUT may pick another output).
  std::string device;
  /// General MIDI soundfont for the tunes; empty = the best one installed.
  std::string soundFont;
};

/// The real media engine on the default audio device; nullptr when there is no device at all
/// (the game then runs silently).
std::unique_ptr<Media> CreateAudioMedia();
/// The same with explicit options (tests pick the null output through TAPQUEST_AUDIO_OUTPUT=null).
std::unique_ptr<Media> CreateAudioMedia(const AudioOptions& options);

}  // namespace tq
