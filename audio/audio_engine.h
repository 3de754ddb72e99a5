#pragma once

#include <memory>
#include <string>

#include "core/media.h"

namespace tq {

/// How the engine starts; the defaults are the game's.
struct AudioOptions {
  /// The sound server's device as SDL names it; empty = the server's default
  /// (TAPQUEST_AUDIO_OUTPUT may pick another output).
  std::string device;
  /// General MIDI soundfont for the tunes; empty = the best one installed.
  std::string soundFont;
};

/// The real media engine on the desktop's sound server. A missing or dying server leaves the game
/// silent, never stuck; the server is looked for again whenever something plays. nullptr only when
/// the output named by TAPQUEST_AUDIO_OUTPUT cannot be made (a wave file that cannot be written).
std::unique_ptr<Media> CreateAudioMedia();
/// The same with explicit options (tests pick the null output through TAPQUEST_AUDIO_OUTPUT=null).
std::unique_ptr<Media> CreateAudioMedia(const AudioOptions& options);

}  // namespace tq
