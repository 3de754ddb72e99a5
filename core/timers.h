#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>

namespace tq {

struct Game;

/// The timers of the window. Timer16(0..2) follow Timer1..Timer19 in the roster.
enum class TimerId : int {
  Timer1,       ///< blinks the dialogue's prompt
  Timer2,       ///< grows the dialogue panel open
  Timer3,       ///< types the dialogue line letter by letter
  Timer4,       ///< opens the fight panel; the fight starts at its end
  Timer5,       ///< advances the enemies' attack bars
  Timer6,       ///< re-arms enemy slot 0 after an interrupted blow
  Timer7,       ///< re-arms enemy slot 1
  Timer8,       ///< re-arms enemy slot 2
  Timer9,       ///< the won fight's reward and victory panel
  Timer10,      ///< closes the pop-up menu
  Timer11,      ///< animates the monsters on the map
  Timer12,      ///< ends the hit flash
  Timer13,      ///< loads the media at start-up behind the progress bar
  Timer14,      ///< shows the death panel
  Timer15,      ///< disables the owned abilities list a while after the pointer last moved on it
  Timer16_0,    ///< ends the paralysis of enemy slot 0
  Timer16_1,    ///< ends the paralysis of enemy slot 1
  Timer16_2,    ///< ends the paralysis of enemy slot 2
  Timer17,      ///< steps the intro's cut-scene
  Timer18,      ///< ends the chapter's title card and lays the new map
  Timer19,      ///< scrolls the ending's texts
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

  /// Every timer stopped, with its design interval; the clock at 0.
  Timers();

  /// Runs every tick that falls due up to `t` (ms), in due order; ties go by roster order.
  void advanceTo(Game& game, int64_t t);
  /// Advances by `ms` from now.
  void advanceBy(Game& game, int64_t ms) {
    if (ms > 0) advanceTo(game, ms < kEndOfTime - now_ ? now_ + ms : kEndOfTime);
  }
  /// The clock goes no further: far beyond any game, with room left for every timer's next tick.
  static constexpr int64_t kEndOfTime = INT64_MAX / 4;
  /// The game clock in ms.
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

  /// Whether a timer is running.
  bool enabled(TimerId id) const { return slot(id).enabled; }
  /// A timer's interval in ms.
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
  /// Whether the pause holds the timers.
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
