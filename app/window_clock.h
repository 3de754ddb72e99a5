#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <cstdint>
#include <functional>

namespace tq {

/// The window's game clock: real time fed to the game. It counts from where the game's clock stood
/// when it started and wakes the window when the game's next timer falls due.
class WindowClock {
 public:
  /// Starts counting real time from game time `base` (a script run before the window may have
  /// moved the game's clock); `due` runs, in `context`'s thread, when an armed time comes.
  void start(int64_t base, QObject* context, std::function<void()> due);
  /// Game time now: `base` plus real time since the start. TAPQUEST_STILL keeps it at `base`.
  int64_t now() const;
  /// Wakes the window at game time `due`, or never when `due` is negative.
  void arm(int64_t due);
  /// Real time since the start, in nanoseconds (the latency trace's time).
  qint64 nsecsElapsed() const { return elapsed_.nsecsElapsed(); }

 private:
  QElapsedTimer elapsed_;
  int64_t base_ = 0;
  QTimer tick_;
};

}  // namespace tq
