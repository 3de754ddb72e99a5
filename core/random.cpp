/*
 * Supplies the game's random numbers and rounding helpers. Rnd returns queued scripted values
 * first, in order, and only then draws from the 64-bit Mersenne Twister.
 */
#include "core/random.h"

#include <cmath>
#include <limits>

namespace tq {

double Random::Rnd() {
  if (!scripted_.empty()) {
    double v = scripted_.front();
    scripted_.pop_front();
    return v;
  }
  // 53 random bits give every double in [0, 1) on the 2^-53 grid.
  return static_cast<double>(gen_() >> 11) * 0x1.0p-53;
}

// For -2.5, the floor is -3 and diff is 0.5. Since -3 is odd (its remainder is -1), the result is
// -2.
int64_t roundHalfEven(double x) {
  double f = std::floor(x);
  double diff = x - f;
  if (diff > 0.5) return static_cast<int64_t>(f) + 1;
  if (diff < 0.5) return static_cast<int64_t>(f);
  int64_t fi = static_cast<int64_t>(f);
  return (fi % 2 == 0) ? fi : fi + 1;
}

// Int(-1.5) is -2, not -1.
int64_t Int(double x) { return static_cast<int64_t>(std::floor(x)); }

int16_t clampToInt16(int64_t v) {
  if (v > std::numeric_limits<int16_t>::max()) return std::numeric_limits<int16_t>::max();
  if (v < std::numeric_limits<int16_t>::min()) return std::numeric_limits<int16_t>::min();
  return static_cast<int16_t>(v);
}

}  // namespace tq
