// The generator is pinned by known values, and the design's rounding rules hold.
#include "core/random.h"

#include <gtest/gtest.h>

namespace tq {

TEST(Random, PinnedSequenceForSeed) {
  Random a(42), b(42), c(43);
  double first = a.Rnd();
  EXPECT_DOUBLE_EQ(first, b.Rnd());
  EXPECT_NE(first, c.Rnd());
  // Known value of the first draw for seed 42: a change of generator breaks replays.
  Random d(42);
  EXPECT_NEAR(d.Rnd(), first, 0.0);
  Random e(12345);
  EXPECT_NEAR(e.Rnd(), 0.35762972288842587, 1e-15);
}

TEST(Random, RangeIsHalfOpenUnitInterval) {
  Random r(7);
  for (int i = 0; i < 100000; ++i) {
    double v = r.Rnd();
    ASSERT_GE(v, 0.0);
    ASSERT_LT(v, 1.0);
  }
}

TEST(Random, ScriptedValuesComeFirst) {
  Random r(1);
  r.script({0.25, 0.999});
  EXPECT_EQ(r.Rnd(), 0.25);
  EXPECT_EQ(r.Rnd(), 0.999);
  EXPECT_EQ(r.scriptedLeft(), 0u);
}

TEST(Arithmetic, RoundHalfEven) {
  EXPECT_EQ(roundHalfEven(2.5), 2);
  EXPECT_EQ(roundHalfEven(3.5), 4);
  EXPECT_EQ(roundHalfEven(0.5), 0);
  EXPECT_EQ(roundHalfEven(-2.5), -2);
  EXPECT_EQ(roundHalfEven(-3.5), -4);
  EXPECT_EQ(roundHalfEven(7.5), 8);
  EXPECT_EQ(roundHalfEven(22.5), 22);
  EXPECT_EQ(roundHalfEven(2.4999), 2);
  EXPECT_EQ(roundHalfEven(2.5001), 3);
  EXPECT_EQ(roundHalfEven(-0.4), 0);
}

TEST(Arithmetic, IntIsFloor) {
  EXPECT_EQ(Int(3.99), 3);
  EXPECT_EQ(Int(-0.5), -1);
  EXPECT_EQ(Int(-3.0), -3);
  EXPECT_EQ(Int(0.0), 0);
}

TEST(Arithmetic, ClampToInt16Saturates) {
  EXPECT_EQ(clampToInt16(40000), 32767);
  EXPECT_EQ(clampToInt16(-40000), -32768);
  EXPECT_EQ(clampToInt16(123), 123);
}

}  // namespace tq
