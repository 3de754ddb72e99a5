/*
 * Runs the window's timers on a virtual clock. Each slot takes its interval from kIntervals by
 * TimerId position. start, stop and setInterval set a slot's due time against now_. advanceTo runs
 * due ticks one at a time, earliest first, until none is due by t. A freeze lets the clock move
 * without ticks; on thaw every running timer's due time moves later by the frozen span.
 */
#include "core/timers.h"

#include "core/notice.h"
#include "core/panel_flash.h"

namespace tq {

namespace {
// One entry per TimerId, in the enum's order; the last two come from the notice and panel-flash
// durations.
constexpr std::array<int, kTimerCount> kIntervals = {500,  18,   20,    50,   100, 1000,      1000,         1000,
                                                     1700, 1000, 400,   200,  200, 1000,      1000,         1000,
                                                     1000, 1000, 15000, 5000, 100, kNoticeMs, kPanelFlashMs};
}

Timers::Timers() {
  for (int i = 0; i < kTimerCount; ++i) slots_[i].interval = kIntervals[i];
}

void Timers::start(TimerId id) {
  Slot& s = slot(id);
  // Starting a running timer keeps its pending due time.
  if (s.enabled) return;
  s.enabled = true;
  s.due = now_ + s.interval;
}

void Timers::stop(TimerId id) { slot(id).enabled = false; }

void Timers::setInterval(TimerId id, int ms) {
  Slot& s = slot(id);
  s.interval = ms;
  if (s.enabled) s.due = now_ + ms;
}

int64_t Timers::nextDue() const {
  int64_t best = -1;
  for (const Slot& s : slots_)
    if (s.enabled && (best < 0 || s.due < best)) best = s.due;
  return best;
}

void Timers::advanceTo(Game& game, int64_t t) {
  if (frozen_) {
    // Only moves the clock forward, never back.
    if (t > now_) now_ = t;
    return;
  }
  for (;;) {
    int pick = -1;
    for (int i = 0; i < kTimerCount; ++i) {
      const Slot& s = slots_[i];
      // The strict < keeps the lowest index among equal due times, so ties go by roster order.
      if (s.enabled && s.due <= t && (pick < 0 || s.due < slots_[pick].due)) pick = i;
    }
    if (pick < 0) break;
    Slot& s = slots_[pick];
    // now() reads the tick's own due time inside its handler; a due time already passed leaves the
    // clock where it is.
    if (s.due > now_) now_ = s.due;
    // The next tick is scheduled before the handler runs, so a handler that stops or restarts
    // its own timer has the last word. A zero interval still makes progress.
    s.due += s.interval > 0 ? s.interval : 1;
    if (s.handler) s.handler(game);
    if (observer_) observer_(game, static_cast<TimerId>(pick));
    // A handler that freezes the timers ends this call; later due ticks wait for the thaw.
    if (frozen_) break;
  }
  if (t > now_ && !frozen_) now_ = t;
}

void Timers::setFrozen(bool frozen) {
  if (frozen == frozen_) return;
  frozen_ = frozen;
  if (frozen) {
    frozenAt_ = now_;
  } else {
    // Frozen at 1000 and thawed at 1600: a tick due at 1200 moves to 1800.
    const int64_t gap = now_ - frozenAt_;
    for (Slot& s : slots_)
      if (s.enabled) s.due += gap;
  }
}

std::string Timers::name(TimerId id) {
  if (id == TimerId::NoticeTimer) return "NoticeTimer";
  if (id == TimerId::FlashTimer) return "FlashTimer";
  const int i = static_cast<int>(id);
  if (i >= static_cast<int>(TimerId::Timer16_0) && i <= static_cast<int>(TimerId::Timer16_2))
    return "Timer16(" + std::to_string(i - static_cast<int>(TimerId::Timer16_0)) + ")";
  // Indices before Timer16_0 map directly: index 4 gives "Timer5".
  if (i < static_cast<int>(TimerId::Timer16_0)) return "Timer" + std::to_string(i + 1);
  // The three Timer16 slots shift later names by two: index 18 gives "Timer17".
  return "Timer" + std::to_string(i - 2 + 1);
}

// A linear search over every name; without a match `out` is left untouched.
bool Timers::byName(const std::string& n, TimerId& out) {
  for (int i = 0; i < kTimerCount; ++i) {
    if (name(static_cast<TimerId>(i)) == n) {
      out = static_cast<TimerId>(i);
      return true;
    }
  }
  return false;
}

}  // namespace tq
