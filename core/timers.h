#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>

namespace tq {

struct Game;

/// The timers of the window. Timer16(0..2) follow Timer1..Timer19 in the roster.
enum class TimerId : int {
  Timer1,
  Timer2,
  Timer3,
  Timer4,
  Timer5,
  Timer6,
  Timer7,
  Timer8,
  Timer9,
  Timer10,
  Timer11,
  Timer12,
  Timer13,
  Timer14,
  Timer15,
  Timer16_0,
  Timer16_1,
  Timer16_2,
  Timer17,
  Timer18,
  Timer19,
  NoticeTimer,  ///< ours, not the window's roster: a notice gives way when it ticks
  FlashTimer,   ///< ours: the phases of a panel's flashing frame
};
constexpr int kRosterTimerCount = 21;  ///< Timer1..Timer19 with Timer16(0..2): the window's own
constexpr int kTimerCount = 23;        ///< the roster and the game's own timers after it

/// Virtual-time scheduler for the window's periodic timers. "now" moves only when the clock is
/// advanced: by real monotonic time in the window, by `wait` in the runner and tests.
class Timers {
 public:
  using Handler = std::function<void(Game&)>;

  Timers();

  /// Runs every tick that falls due up to `t` (ms), in due order; ties go by roster order.
  void advanceTo(Game& game, int64_t t);
  /// Advances by `ms` from now.
  void advanceBy(Game& game, int64_t ms) {
    if (ms > 0) advanceTo(game, ms < kEndOfTime - now_ ? now_ + ms : kEndOfTime);
  }
  /// The clock goes no further: far beyond any game, with room left for every timer's next tick.
  static constexpr int64_t kEndOfTime = INT64_MAX / 4;
  int64_t now() const { return now_; }

  /// Switches a timer on; its first tick comes one interval from now. A running timer goes on unchanged.
  void start(TimerId id);
  /// Switches a timer off.
  void stop(TimerId id);
  /// Stop and start again: the next tick comes one full interval from now.
  void restart(TimerId id) {
    stop(id);
    start(id);
  }
  /// Sets the interval; on a running timer the next tick comes one new interval from now.
  void setInterval(TimerId id, int ms);

  bool enabled(TimerId id) const { return slot(id).enabled; }
  int interval(TimerId id) const { return slot(id).interval; }
  /// Time of the next tick of a running timer.
  int64_t due(TimerId id) const { return slot(id).due; }
  /// Earliest tick of any running timer, or -1 when none runs (the window arms its clock by it).
  int64_t nextDue() const;

  /// The handler run on each tick.
  void setHandler(TimerId id, Handler h) { slot(id).handler = std::move(h); }

  /// Called after every tick's handler (invariant checks in the soak runs); empty for none.
  void setObserver(std::function<void(Game&, TimerId)> observer) { observer_ = std::move(observer); }

  /// Name in the roster: "Timer5", "Timer16(1)"; "NoticeTimer" after it.
  static std::string name(TimerId id);
  /// Roster entry by name; false when there is no such timer.
  static bool byName(const std::string& name, TimerId& out);

  /// While frozen (the player's pause) no tick runs and advancing only moves the clock;
  /// every running timer's next tick is pushed back by the time spent frozen.
  void setFrozen(bool frozen);
  bool frozen() const { return frozen_; }

 private:
  struct Slot {
    int interval = 0;
    bool enabled = false;
    int64_t due = 0;
    Handler handler;
  };
  Slot& slot(TimerId id) { return slots_[static_cast<int>(id)]; }
  const Slot& slot(TimerId id) const { return slots_[static_cast<int>(id)]; }

  std::array<Slot, kTimerCount> slots_;
  int64_t now_ = 0;
  bool frozen_ = false;
  std::function<void(Game&, TimerId)> observer_;
  int64_t frozenAt_ = 0;
};

}  // namespace tq
