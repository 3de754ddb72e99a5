#include "app/window_clock.h"

#include <QtGlobal>
#include <algorithm>
#include <utility>

namespace tq {

void WindowClock::start(int64_t base, QObject* context, std::function<void()> due) {
  tick_.setSingleShot(true);
  tick_.setTimerType(Qt::PreciseTimer);
  QObject::connect(&tick_, &QTimer::timeout, context, std::move(due));
  elapsed_.start();
  base_ = base;
}

int64_t WindowClock::now() const {
  // TAPQUEST_STILL keeps the game clock where a --script left it (screenshots of a moment).
  static const bool still = qEnvironmentVariableIsSet("TAPQUEST_STILL");
  return still ? base_ : base_ + elapsed_.elapsed();
}

void WindowClock::arm(int64_t due) {
  if (due < 0) {
    tick_.stop();
    return;
  }
  int64_t wait = due - now();
  tick_.start(static_cast<int>(std::max<int64_t>(0, wait)));
}

}  // namespace tq
