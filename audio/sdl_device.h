#pragma once

#include <atomic>
#include <memory>
#include <string>

#include "audio/device_keeper.h"

namespace tq {

class Mixer;
struct SdlLibrary;

/// The desktop's sound server through SDL2's audio (PipeWire, PulseAudio or ALSA, whichever
/// answers): 16-bit stereo at the mixer's rate in small periods, pulled from the mixer by SDL's
/// own thread. SDL2 is loaded at the first open (`SdlLibrary`); SDL is started at the first open and started again
/// after a failure or a loss, so that a server which appears or comes back later is found.
class SdlDevice final : public Device {
 public:
  /// Frames a pull asks for, so that a blow follows its key at once. PipeWire wakes its graph at
  /// the pace its streams ask for: 2.9 ms at 44.1 kHz puts a cue at the sink in about 9 ms (p95
  /// 13). PulseAudio's own timing needs more in hand: 128 frames left gaps of silence as a stream
  /// started, 384 (8.7 ms) none, with a cue at the sink in about 10 ms (p95 15).
  static constexpr int kPipeWirePeriod = 128;
  /// Frames a pull asks for under any driver but PipeWire's (PulseAudio's among them).
  static constexpr int kPeriod = 384;

  /// `name` is the device SDL should open; empty = the server's default.
  SdlDevice(Mixer& mixer, std::string name);
  /// Closes the stream and stops SDL's audio.
  ~SdlDevice() override;
  /// Opens the stream, starting SDL again once if the server was not found.
  bool open() override;
  /// Closes the stream; after a loss SDL's audio is stopped too.
  void close(bool failed) override;
  /// SDL reports the open stream stopped.
  bool lost() override;
  /// Frames SDL has pulled since the device was made.
  uint64_t taken() const override { return taken_.load(std::memory_order_relaxed); }
  /// "sdl:DRIVER:DEVICE", "default" for the server's default device.
  std::string name() const override;

 private:
  static void Pull(void* self, uint8_t* out, int bytes);
  bool tryOpen();
  void stopSdl();

  Mixer& mixer_;
  const SdlLibrary* sdl_ = nullptr;  ///< opened at the first open
  std::string name_;
  std::string driver_;
  bool sdlStarted_ = false;
  bool fresh_ = true;  ///< SDL was (re)started for this open: no second try
  uint32_t id_ = 0;
  std::atomic<uint64_t> taken_{0};
};

}  // namespace tq
