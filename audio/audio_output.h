#pragma once

#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "audio/device_keeper.h"

namespace tq {

class Mixer;
class WaveFile;

/// The game's way out to the speakers. A thread of its own keeps the device (`DeviceKeeper`):
/// open while the game plays, shut after a silence, closed and stood in for when it dies. While
/// there is no device it mixes at the card's pace into nothing, so that sounds and music still
/// end when they would. Made paused: while paused and shut the thread waits without a timeout,
/// so a silent game costs nothing.
class AudioOutput {
 public:
  /// The output the environment names in TAPQUEST_AUDIO_OUTPUT: "null" (mixed in real time into
  /// nothing, as a card would take it: tests and measurements), "wave:FILE" (the same, into a WAV
  /// file of 16-bit stereo at 44.1 kHz), or else the desktop's sound server through SDL, on the
  /// device `device` (the server's default when empty). The server need not be there yet: it is
  /// looked for whenever the game plays. nullptr only when a wave file cannot be written.
  static std::unique_ptr<AudioOutput> Open(const std::string& device, Mixer& mixer);
  /// Tells the output's thread to finish and waits for it.
  ~AudioOutput();
  AudioOutput(const AudioOutput&) = delete;
  AudioOutput& operator=(const AudioOutput&) = delete;

  /// Nothing plays any more: the device is shut after a while.
  void pause();
  /// Something plays: the device opens (or the output paces) at once.
  void resume();
  /// What plays the sound: "sdl:DRIVER:DEVICE", "wave:FILE" or "null".
  std::string deviceName() const;

 private:
  AudioOutput(std::unique_ptr<Device> device, std::unique_ptr<WaveFile> wave, Mixer& mixer);
  void run();

  std::unique_ptr<Device> device_;
  std::unique_ptr<WaveFile> wave_;
  Mixer& mixer_;
  DeviceKeeper keeper_;
  std::mutex mutex_;
  std::condition_variable wake_;
  bool paused_ = true;
  bool quit_ = false;
  std::thread thread_;
};

}  // namespace tq
