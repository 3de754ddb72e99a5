// The output's device keeper against a fake sound server, in virtual time: a server that comes and
// goes, dies silently or says it is gone, while the game plays and falls silent at random. The
// keeper is stepped as the output's thread steps it: at its planned wake-up, every paced period, or
// when the game's wish changes.
#ifdef TQ_HAVE_AUDIO
#include "audio/device_keeper.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

namespace tq {

namespace {

/// A stream to a server the test switches on and off; it takes 44.1 frames a millisecond while it
/// is open and the server lives.
class FakeDevice final : public Device {
 public:
  bool serverUp = true;
  bool reportsLoss = true;  ///< the library notices a dead server (else the stream just stops)
  bool isOpen = false;
  int opens = 0;
  int64_t lastOpenAttemptMs = -1;
  int64_t nowMs = 0;

  bool open() override {
    EXPECT_FALSE(isOpen) << "opened twice at " << nowMs;
    lastOpenAttemptMs = nowMs;
    ++opens;
    isOpen = serverUp;
    return isOpen;
  }
  void close(bool) override {
    EXPECT_TRUE(isOpen) << "closed while shut at " << nowMs;
    isOpen = false;
  }
  bool lost() override { return isOpen && !serverUp && reportsLoss; }
  uint64_t taken() const override { return taken_; }
  std::string name() const override { return "fake"; }

  void advance(int64_t toMs) {
    if (isOpen && serverUp) taken_ += static_cast<uint64_t>((toMs - nowMs) * 441 / 10);
    nowMs = toMs;
  }

 private:
  uint64_t taken_ = 0;
};

constexpr int64_t kPacedMs = 12;  // the output's paced period, rounded up

}  // namespace

TEST(DeviceKeeper, KeepsTheGameGoingWhateverTheServerDoes) {
  for (uint32_t seed = 1; seed <= 40; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 rng(seed);
    FakeDevice device;
    DeviceKeeper keeper(&device);
    bool playing = false;
    int64_t playingSinceMs = 0, silentSinceMs = 0, serverUpSinceMs = 0, stalledSinceMs = -1;
    int64_t nextEventMs = 0, lastFailedTryMs = -DeviceKeeper::kRetryMs;
    DeviceKeeper::Plan plan;
    int64_t now = 0;
    while (now < 120000) {
      // The next moment the thread runs: its plan, its pace, or a change in the world.
      int64_t next = std::min(plan.wakeAtMs, nextEventMs);
      if (plan.pace) next = std::min(next, now + kPacedMs);
      ASSERT_GT(next, now - 1) << "a plan in the past";
      now = std::max(next, now + 1);
      device.advance(now);
      if (now >= nextEventMs) {
        switch (rng() % 4) {
          case 0:
            playing = !playing;
            (playing ? playingSinceMs : silentSinceMs) = now;
            break;
          case 1:
            device.serverUp = !device.serverUp;
            device.reportsLoss = rng() % 2;
            if (device.serverUp) serverUpSinceMs = now;
            break;
          default:
            break;  // nothing happens: time passes
        }
        nextEventMs = now + 1 + static_cast<int64_t>(rng() % 4000);
      }
      if (device.isOpen && !device.serverUp && stalledSinceMs < 0) stalledSinceMs = now;
      if (!device.isOpen || device.serverUp) stalledSinceMs = -1;

      const int opensBefore = device.opens;
      const bool openBefore = device.isOpen;
      plan = keeper.step(now, playing);
      const bool tried = device.opens > opensBefore;

      ASSERT_EQ(keeper.isOpen(), device.isOpen);
      // Silence never opens the device; a device that failed is tried at most once a second.
      if (tried) {
        ASSERT_TRUE(playing) << "opened for silence at " << now;
        ASSERT_GE(now - lastFailedTryMs, DeviceKeeper::kRetryMs) << "tried again too soon at " << now;
        if (!device.isOpen) lastFailedTryMs = now;
      }
      // While the game plays, its sounds run on: through the device or paced into nothing.
      if (playing) {
        ASSERT_NE(plan.pace, device.isOpen) << "at " << now;
      }
      if (!playing) {
        ASSERT_FALSE(plan.pace) << "paced in silence at " << now;
      }
      // A thread that must watch or retry never sleeps without a timeout.
      if (device.isOpen || plan.pace) {
        ASSERT_NE(plan.wakeAtMs, DeviceKeeper::kNever);
      }
      if (device.isOpen) {
        ASSERT_LE(plan.wakeAtMs - now, DeviceKeeper::kWatchMs);
      }
      // A dead server's stream is let go within the stall time, reported or not.
      if (device.isOpen && !device.serverUp) {
        ASSERT_LE(now - stalledSinceMs, DeviceKeeper::kStallMs + DeviceKeeper::kWatchMs) << "held a dead stream";
        ASSERT_FALSE(device.reportsLoss && now - stalledSinceMs > DeviceKeeper::kWatchMs) << "ignored a reported loss";
      }
      // A live server is found again within a retry while the game plays.
      if (playing && device.serverUp && !device.isOpen) {
        ASSERT_LE(now - std::max(serverUpSinceMs, playingSinceMs), DeviceKeeper::kRetryMs + kPacedMs)
            << "no sound from a live server at " << now;
      }
      // Silence closes the device after its sleep time, and no sooner unless it died.
      if (!playing && device.isOpen) {
        ASSERT_LE(now - silentSinceMs, DeviceKeeper::kSleepAfterMs + DeviceKeeper::kWatchMs);
      }
      if (openBefore && !device.isOpen && device.serverUp && !playing) {
        ASSERT_GE(now - silentSinceMs, DeviceKeeper::kSleepAfterMs) << "closed early at " << now;
      }
    }
    EXPECT_GT(device.opens, 3);  // the run went through the device's whole life
  }
}

TEST(DeviceKeeper, FirstSoundAfterASilenceOpensAtOnceAndAShutKeeperClosesItsDevice) {
  FakeDevice device;
  DeviceKeeper keeper(&device);
  EXPECT_EQ(keeper.step(0, false).wakeAtMs, DeviceKeeper::kNever);
  EXPECT_EQ(device.opens, 0);
  device.advance(10);
  EXPECT_FALSE(keeper.step(10, true).pace);
  EXPECT_TRUE(device.isOpen);
  device.advance(20);
  EXPECT_EQ(keeper.step(20, false).wakeAtMs, 20 + DeviceKeeper::kWatchMs);
  device.advance(2020);
  EXPECT_EQ(keeper.step(2020, false).wakeAtMs, DeviceKeeper::kNever);
  EXPECT_FALSE(device.isOpen);
  device.advance(2030);
  keeper.step(2030, true);  // silence ended: no wait for a retry
  EXPECT_EQ(device.opens, 2);
  keeper.shut();
  EXPECT_FALSE(device.isOpen);
  EXPECT_EQ(keeper.losses(), 0);

  DeviceKeeper paced(nullptr);  // the null output: paces while playing, sleeps while silent
  EXPECT_TRUE(paced.step(0, true).pace);
  EXPECT_EQ(paced.step(0, false).wakeAtMs, DeviceKeeper::kNever);
}

}  // namespace tq
#endif  // TQ_HAVE_AUDIO
