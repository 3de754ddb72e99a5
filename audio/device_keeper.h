#pragma once

#include <cstdint>
#include <limits>
#include <string>

namespace tq {

/// A stream to the desktop's sound server. Once open it pulls mixed frames on a thread of its
/// own, as fast as the server plays them, until it is closed.
class Device {
 public:
  virtual ~Device() = default;
  /// Opens the stream and starts it at once; false when there is no server or no device.
  virtual bool open() = 0;
  /// Stops and closes the stream; nothing is pulled once it returns. `failed`: it was lost, so
  /// whatever connection lies under it is dropped too and made anew at the next open.
  virtual void close(bool failed) = 0;
  /// The library reports the open stream gone (the server died, the card was taken away).
  virtual bool lost() = 0;
  /// Frames pulled since the device was made; it only grows.
  virtual uint64_t taken() const = 0;
  /// The stream's name for the logs and the runner ("sdl:pulseaudio:default").
  virtual std::string name() const = 0;
};

/// Keeps the output's device open while the game plays and shut while it is silent, and makes a
/// device that dies harmless. Driven by the output's thread with the time in milliseconds:
/// - a sound to play opens the device; two seconds of silence close it again, so that the server
///   and its sink can sleep;
/// - an open device that the library reports lost, or that takes no audio for `kStallMs`, is
///   closed, and the output goes on mixing at the card's pace into nothing ("paced"), so every
///   sound still ends when it should;
/// - while the game plays, a closed device is tried again at most once every `kRetryMs`; while
///   silent, never.
class DeviceKeeper {
 public:
  /// A wake-up time that never comes.
  static constexpr int64_t kNever = std::numeric_limits<int64_t>::max();
  /// How often an open device's progress is looked at.
  static constexpr int64_t kWatchMs = 100;
  /// An open device that takes nothing for this long is lost.
  static constexpr int64_t kStallMs = 500;
  /// Least time between two tries to open a closed device while the game plays.
  static constexpr int64_t kRetryMs = 1000;
  /// Silence after which the device is closed.
  static constexpr int64_t kSleepAfterMs = 2000;

  /// What the output's thread does until `wakeAtMs` (or until the game's wish changes).
  struct Plan {
    bool pace = false;          ///< mix at the card's pace into nothing: the device is closed
    int64_t wakeAtMs = kNever;  ///< when to step again at the latest
  };

  /// `device` may be null: the output then only ever paces (the null and wave-file outputs).
  explicit DeviceKeeper(Device* device) : device_(device) {}
  /// Looks at the device and the game's wish (`playing`), opens or closes it, and plans.
  Plan step(int64_t nowMs, bool playing);
  /// Closes the device if it is open (the output is going away).
  void shut();

  /// Whether the device is open now.
  bool isOpen() const { return open_; }
  /// Devices found lost since the start.
  int losses() const { return losses_; }

 private:
  Device* device_;
  bool open_ = false;
  bool wasPlaying_ = false;
  int64_t silentSinceMs_ = 0;
  int64_t nextTryMs_ = 0;
  uint64_t lastTaken_ = 0;
  int64_t lastProgressMs_ = 0;
  int losses_ = 0;
};

}  // namespace tq
