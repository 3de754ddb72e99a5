/*
 * `step`, called again and again with the time and whether the game plays, notes when silence
 * began. It closes an open device when it is lost or stalled (counting a loss and delaying the
 * retry) or after a long silence. It opens one when playing and due, and returns whether to pace
 * and when to wake next.
 */
#include "audio/device_keeper.h"

#include <algorithm>

namespace tq {

DeviceKeeper::Plan DeviceKeeper::step(int64_t nowMs, bool playing) {
  if (wasPlaying_ && !playing) silentSinceMs_ = nowMs;
  wasPlaying_ = playing;

  if (open_) {
    const uint64_t taken = device_->taken();
    // Progress means the device's count of taken frames has changed since the last step.
    if (taken != lastTaken_) {
      lastTaken_ = taken;
      lastProgressMs_ = nowMs;
    }
    if (device_->lost() || nowMs - lastProgressMs_ >= kStallMs) {
      device_->close(true);
      open_ = false;
      ++losses_;
      nextTryMs_ = nowMs + kRetryMs;
    } else if (!playing && nowMs - silentSinceMs_ >= kSleepAfterMs) {
      device_->close(false);
      open_ = false;
      nextTryMs_ = 0;  // the next sound opens it at once
      return {};
    } else {
      const int64_t watch = nowMs + kWatchMs;
      return {false, playing ? watch : std::min(watch, silentSinceMs_ + kSleepAfterMs)};
    }
  }

  if (!playing) return {};  // silent: nothing to open, nothing to pace
  if (device_ && nowMs >= nextTryMs_) {
    if (device_->open()) {
      open_ = true;
      lastTaken_ = device_->taken();
      lastProgressMs_ = nowMs;
      return {false, nowMs + kWatchMs};
    }
    nextTryMs_ = nowMs + kRetryMs;
  }
  // No device, or opening failed: frames must be paced here. The next wake is the retry time, or
  // never without a device.
  return {true, device_ ? nextTryMs_ : kNever};
}

void DeviceKeeper::shut() {
  if (!open_) return;
  device_->close(false);
  open_ = false;
}

}  // namespace tq
