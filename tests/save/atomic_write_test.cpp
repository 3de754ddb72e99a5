// Replacing a slot: either the old bytes or the new ones, whatever happens meanwhile.
#include "save/atomic_write.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <iostream>
#include <random>
#include <sstream>

#include "save/save_file.h"
#include "save/save_game.h"
#include "tests/save/save_fixtures.h"
#include "tests/support/test_game.h"

namespace tq {

namespace fs = std::filesystem;

namespace {

// Everything in the folder besides the slot itself.
std::vector<fs::path> others(const fs::path& dir, const fs::path& slot) {
  std::vector<fs::path> out;
  for (const auto& e : fs::directory_iterator(dir))
    if (e.path() != slot) out.push_back(e.path());
  return out;
}

struct Folder {
  TestGame t;  // only for its fresh temporary folder
  fs::path dir = t.dir;
  fs::path slot = t.dir / "save0.tqs";
};

}  // namespace

TEST(AtomicWrite, CreatesAndReplacesLeavingNothingBehind) {
  Folder f;
  ASSERT_TRUE(WriteFileAtomically(f.slot, "first\r\n"));
  EXPECT_EQ(test::FileBytes(f.slot), "first\r\n");
  ASSERT_TRUE(WriteFileAtomically(f.slot, std::string(100000, 'x')));
  EXPECT_EQ(test::FileBytes(f.slot), std::string(100000, 'x'));
  ASSERT_TRUE(WriteFileAtomically(f.slot, ""));
  EXPECT_EQ(test::FileBytes(f.slot), "");
  EXPECT_TRUE(others(f.dir, f.slot).empty());
}

TEST(AtomicWrite, AFailedReplaceKeepsTheTargetAndCleansUp) {
  Folder f;
  // A folder where the slot should be: the rename must fail and nothing else may change.
  fs::create_directory(f.slot);
  std::ofstream(f.slot / "inside") << "keep";
  std::string why;
  EXPECT_FALSE(WriteFileAtomically(f.slot, "new", &why));
  EXPECT_NE(why.find("cannot replace"), std::string::npos) << why;
  EXPECT_TRUE(fs::is_directory(f.slot));
  EXPECT_EQ(test::FileBytes(f.slot / "inside"), "keep");
  EXPECT_TRUE(others(f.dir, f.slot).empty());
  // A folder that does not exist.
  EXPECT_FALSE(WriteFileAtomically(f.dir / "missing" / "save1.tqs", "new", &why));
  EXPECT_NE(why.find("cannot create"), std::string::npos) << why;
}

TEST(AtomicWrite, LeftoversGoUnlessTheyAreYoungOrInUseOrNotOurs) {
  Folder f;
  const auto old = fs::file_time_type::clock::now() - std::chrono::minutes(5);
  auto make = [&](const std::string& name, bool aged) {
    std::ofstream(f.dir / name) << "half a save";
    if (aged) fs::last_write_time(f.dir / name, old);
    return f.dir / name;
  };
  const fs::path killed = make(".save0.tqs.tmp-4242-0-777", true);
  const fs::path killedToo = make(".save0.tqs.tmp-1-2-3", true);
  const fs::path inUse = make(".save0.tqs.tmp-99-1-5", true);
  const std::vector<fs::path> kept = {
      inUse,
      make(".save0.tqs.tmp-100-0-1", false),  // written a moment ago: its writer may not hold it yet
      make(".save1.tqs.tmp-1-2-3", true),     // another slot's
      make(".save0.tqs.tmp-", true),          // not the pattern
      make(".save0.tqs.tmp-12x", true),
      make("save0.tqs.tmp-1-2-3", true),
      make(".save0.tqs.bak", true),
  };
  fs::create_directory(f.dir / ".save0.tqs.tmp-5-5-5");
  // Another game on the same folder is writing this one: it holds the lock.
  const int writer = ::open(inUse.c_str(), O_RDWR);
  ASSERT_GE(writer, 0);
  ASSERT_EQ(::flock(writer, LOCK_EX), 0);

  EXPECT_EQ(RemoveLeftoverTemporaries(f.slot, std::chrono::seconds(10)), 2);
  EXPECT_FALSE(fs::exists(killed));
  EXPECT_FALSE(fs::exists(killedToo));
  for (const fs::path& p : kept) EXPECT_TRUE(fs::exists(p)) << p;
  EXPECT_TRUE(fs::is_directory(f.dir / ".save0.tqs.tmp-5-5-5"));
  ::close(writer);
  // Unlocked now: its writer is gone.
  EXPECT_EQ(RemoveLeftoverTemporaries(f.slot, std::chrono::seconds(10)), 1);
  EXPECT_FALSE(fs::exists(inUse));
}

TEST(AtomicWrite, TheGameClearsLeftoversAtStartAndAtTheSlotsNextSave) {
  TestGame t;
  test::MakeFreshHero(t.game);
  const auto old = fs::file_time_type::clock::now() - std::chrono::minutes(5);
  auto leave = [&](int slot) {
    const fs::path p = t.dir / (".save" + std::to_string(slot) + ".tqs.tmp-7-0-" + std::to_string(slot));
    std::ofstream(p) << "cut short";
    fs::last_write_time(p, old);
    return p;
  };
  const fs::path zero = leave(0), three = leave(3);
  ASSERT_EQ(SaveSlot(t.game, 0), SaveResult::Saved);
  EXPECT_FALSE(fs::exists(zero));
  EXPECT_TRUE(fs::exists(three));  // a save clears only its own slot's

  const fs::path five = leave(5);
  LoggingMedia media;
  Game next(media, GameFiles::standard(t.dir));
  StartUp(next, 1);
  EXPECT_FALSE(fs::exists(three));
  EXPECT_FALSE(fs::exists(five));
  EXPECT_TRUE(fs::exists(t.dir / "save0.tqs"));
}

// A child saves two different games into one slot, alternating, as fast as it can; the parent
// kills it at random moments. Whatever moment the kill strikes, the slot must hold one of the two
// files, byte for byte, and read as a valid save.
TEST(AtomicWrite, SlotSurvivesKillsAtRandomMoments) {
  Folder f;
  TestGame fresh, late;
  test::MakeFreshHero(fresh.game);
  test::MakeLateGame(late.game);
  const std::string a = FormatSave(CaptureSave(fresh.game.state));
  const std::string b = FormatSave(CaptureSave(late.game.state));
  ASSERT_NE(a, b);
  ASSERT_TRUE(WriteFileAtomically(f.slot, a));

  // Spread the kills over a few saves' time, so they fall into every phase of a save.
  const auto t0 = std::chrono::steady_clock::now();
  for (int i = 0; i < 5; ++i) ASSERT_TRUE(WriteFileAtomically(f.slot, i % 2 ? a : b));
  const auto perSave = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - t0) / 5;
  const long window = std::clamp<long>(3 * perSave.count(), 200, 20000);

  std::mt19937 rng(20240607);
  std::uniform_int_distribution<long> delay(0, window);
  int kills = 0, heldA = 0, heldB = 0, midSave = 0;
  for (int round = 0; round < 240; ++round) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      for (bool flip = true;; flip = !flip) WriteFileAtomically(f.slot, flip ? b : a);
    }
    ::usleep(static_cast<useconds_t>(delay(rng)));
    ASSERT_EQ(::kill(child, SIGKILL), 0);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    if (WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) ++kills;

    const std::string now = test::FileBytes(f.slot);
    ASSERT_TRUE(now == a || now == b) << "round " << round << ": slot holds " << now.size() << " other bytes";
    ASSERT_TRUE(ParseSave(now)) << "round " << round;
    (now == a ? heldA : heldB)++;
    // A temporary file left over means the kill struck in the middle of a save.
    midSave = static_cast<int>(others(f.dir, f.slot).size());
  }
  EXPECT_GE(kills, 200);
  // The kills did strike both between saves and inside them.
  EXPECT_GT(heldB, 0);
  EXPECT_GT(midSave, 0);
  // Once they are old enough to be nobody's save in progress, the leftovers go, all of them.
  for (const auto& leftover : others(f.dir, f.slot))
    fs::last_write_time(leftover, fs::file_time_type::clock::now() - std::chrono::minutes(1));
  EXPECT_EQ(RemoveLeftoverTemporaries(f.slot, std::chrono::seconds(10)), midSave);
  EXPECT_TRUE(others(f.dir, f.slot).empty());
  std::cout << "[          ] " << kills << " kills, " << midSave << " mid-save, slot held old " << heldA << " / new "
            << heldB << " times; one save takes " << perSave.count() << " us\n";
}

}  // namespace tq
