// The scheduler: due order, restart semantics, handlers that start and stop timers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/test_game.h"

namespace tq {

namespace {
// Stops every timer and gives each one a handler that logs "name@now", so a test starts from
// silence and sees exactly which ticks ran and when.
struct Clock : TestGame {
  Clock() {
    for (int i = 0; i < kTimerCount; ++i) {
      game.timers.stop(static_cast<TimerId>(i));
      // i is captured by value, so each handler logs its own timer's name.
      game.timers.setHandler(static_cast<TimerId>(i), [this, i](Game& g) {
        log.push_back(Timers::name(static_cast<TimerId>(i)) + "@" + std::to_string(g.timers.now()));
      });
    }
  }
  std::vector<std::string> log;
};
}  // namespace

// A default-constructed Timers already carries each timer's period; Timer16 is an array whose
// entries are named "Timer16(1)" and so on, and byName is the inverse of name, failing on an
// unknown name.
TEST(Timers, RosterPeriods) {
  Timers t;
  EXPECT_EQ(t.interval(TimerId::Timer1), 500);
  EXPECT_EQ(t.interval(TimerId::Timer2), 18);
  EXPECT_EQ(t.interval(TimerId::Timer3), 20);
  EXPECT_EQ(t.interval(TimerId::Timer4), 50);
  EXPECT_EQ(t.interval(TimerId::Timer5), 100);
  EXPECT_EQ(t.interval(TimerId::Timer9), 1700);
  EXPECT_EQ(t.interval(TimerId::Timer11), 400);
  EXPECT_EQ(t.interval(TimerId::Timer12), 200);
  EXPECT_EQ(t.interval(TimerId::Timer13), 200);
  EXPECT_EQ(t.interval(TimerId::Timer16_2), 1000);
  EXPECT_EQ(t.interval(TimerId::Timer17), 15000);
  EXPECT_EQ(t.interval(TimerId::Timer18), 5000);
  EXPECT_EQ(t.interval(TimerId::Timer19), 100);
  EXPECT_EQ(Timers::name(TimerId::Timer16_1), "Timer16(1)");
  EXPECT_EQ(Timers::name(TimerId::Timer17), "Timer17");
  TimerId id{};
  ASSERT_TRUE(Timers::byName("Timer16(2)", id));
  EXPECT_EQ(id, TimerId::Timer16_2);
  EXPECT_FALSE(Timers::byName("Timer20", id));
}

// Ticks run by due time, and at equal times in roster order rather than start order: at 100 Timer4
// runs before Timer5, and at 200 it goes Timer4, Timer5, Timer12, although Timer4 was started
// last.
TEST(Timers, TicksRunInDueOrderAndTiesByRoster) {
  Clock c;
  c.game.timers.start(TimerId::Timer5);   // 100
  c.game.timers.start(TimerId::Timer12);  // 200
  c.game.timers.start(TimerId::Timer4);   // 50
  c.game.advanceBy(200);
  EXPECT_EQ(c.log, (std::vector<std::string>{"Timer4@50", "Timer4@100", "Timer5@100", "Timer4@150", "Timer4@200",
                                             "Timer5@200", "Timer12@200"}));
  EXPECT_EQ(c.game.timers.now(), 200);
}

// Timer6 is first due at 1000; start() on a running timer leaves that, while restart() sets due to
// now plus the interval, 600 + 1000 = 1600, so nothing runs until exactly 1600.
TEST(Timers, StartOnRunningTimerGoesOnRestartResets) {
  Clock c;
  c.game.timers.start(TimerId::Timer6);
  c.game.advanceBy(600);
  c.game.timers.start(TimerId::Timer6);  // unchanged: still due at 1000
  EXPECT_EQ(c.game.timers.due(TimerId::Timer6), 1000);
  c.game.timers.restart(TimerId::Timer6);  // a full second from now
  EXPECT_EQ(c.game.timers.due(TimerId::Timer6), 1600);
  c.game.advanceBy(999);
  EXPECT_TRUE(c.log.empty());
  c.game.advanceBy(1);
  EXPECT_EQ(c.log, (std::vector<std::string>{"Timer6@1600"}));
}

// Replaces Clock's handler for Timer9: at 1700 it stops itself and starts Timer12, which is then
// due at 1700 + 200 = 1900, not 200.
TEST(Timers, HandlersStartAndStopTimers) {
  Clock c;
  // A one-shot that starts another timer; the new one counts from the tick's moment.
  c.game.timers.setHandler(TimerId::Timer9, [&c](Game& g) {
    c.log.push_back("Timer9@" + std::to_string(g.timers.now()));
    g.timers.stop(TimerId::Timer9);
    g.timers.start(TimerId::Timer12);
  });
  c.game.timers.start(TimerId::Timer9);
  c.game.advanceBy(5000);
  EXPECT_EQ(c.log[0], "Timer9@1700");
  EXPECT_EQ(c.log[1], "Timer12@1900");
  EXPECT_FALSE(c.game.timers.enabled(TimerId::Timer9));
  EXPECT_TRUE(c.game.timers.enabled(TimerId::Timer12));
}

// Timer17, started at 0 with 15000, gets 4000 at time 1000; its due time becomes 1000 + 4000 =
// 5000, not 4000 or 15000, and nextDue() reports it as the earliest.
TEST(Timers, IntervalChangeOnRunningTimerCountsFromNow) {
  Clock c;
  c.game.timers.start(TimerId::Timer17);
  c.game.advanceBy(1000);
  c.game.timers.setInterval(TimerId::Timer17, 4000);
  EXPECT_EQ(c.game.timers.due(TimerId::Timer17), 5000);
  EXPECT_EQ(c.game.timers.nextDue(), 5000);
}

// Timer5 is due at 100; after 50, ten thousand frozen units run no tick and push the due time back
// by that much, to 10100, so after unfreezing nothing runs at 10099 and the tick comes at 10100.
TEST(Timers, FrozenClockRunsNoTickAndPushesDueTimesBack) {
  Clock c;
  c.game.timers.start(TimerId::Timer5);
  c.game.advanceBy(50);
  c.game.timers.setFrozen(true);
  c.game.advanceBy(10000);
  EXPECT_TRUE(c.log.empty());
  c.game.timers.setFrozen(false);
  c.game.advanceBy(49);
  EXPECT_TRUE(c.log.empty());
  c.game.advanceBy(1);
  EXPECT_EQ(c.log, (std::vector<std::string>{"Timer5@10100"}));
}

}  // namespace tq
