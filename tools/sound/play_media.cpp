// Plays one media file through the game's own audio engine, from start to end, then quits.
// With the engine's wave-file output (TAPQUEST_AUDIO_OUTPUT=wave:FILE) what the
// engine plays is captured exactly as a sound card would get it; scripts/measure-loudness does so.
//
//   tapquest_play_media [--soundfont FILE] [--seconds N] FILE
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

#include "audio/audio_engine.h"
#include "core/media.h"

namespace {

int Usage() {
  std::fprintf(stderr, "usage: tapquest_play_media [--soundfont FILE] [--seconds N] FILE\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  tq::AudioOptions options;
  std::string file;
  double seconds = 0;  // 0 = the whole file
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--soundfont" && i + 1 < argc) {
      options.soundFont = argv[++i];
    } else if (a == "--seconds" && i + 1 < argc) {
      seconds = std::atof(argv[++i]);
    } else if (!a.empty() && a[0] != '-' && file.empty()) {
      file = a;
    } else {
      return Usage();
    }
  }
  if (file.empty()) return Usage();

  auto media = tq::CreateAudioMedia(options);
  if (!media) {
    std::fprintf(stderr, "no audio device\n");
    return 1;
  }
  // The element the game binds this file to (any element plays any file the same way).
  const std::string name = std::filesystem::path(file).filename().string();
  const auto bound = std::find(tq::kMediaFiles.begin(), tq::kMediaFiles.end(), name);
  const int element = bound == tq::kMediaFiles.end() ? 0 : static_cast<int>(bound - tq::kMediaFiles.begin());

  media->setFile(element, file);
  media->send(element, tq::MediaCommand::Open);
  const int64_t length = media->length(element);
  if (length <= 0) {
    std::fprintf(stderr, "cannot open %s\n", file.c_str());
    return 1;
  }
  const int64_t until = seconds > 0 ? std::min<int64_t>(length, static_cast<int64_t>(seconds * 1000)) : length;
  media->send(element, tq::MediaCommand::Play);
  while (media->position(element) < until) std::this_thread::sleep_for(std::chrono::milliseconds(20));
  // Let the device mix out what it was handed last before it closes.
  std::this_thread::sleep_for(std::chrono::milliseconds(250));
  media->send(element, tq::MediaCommand::Stop);
  // And what the sound server holds, before the output closes with the process.
  std::this_thread::sleep_for(std::chrono::milliseconds(250));
  std::printf("%s %lld ms\n", name.c_str(), static_cast<long long>(until));
  return 0;
}
