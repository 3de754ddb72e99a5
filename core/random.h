#pragma once

#include <cstdint>
#include <deque>
#include <random>

namespace tq {

/// The game's one random generator, plus a queue of scripted values that tests inject.
class Random {
 public:
  /// A generator started from `seed`, with nothing scripted.
  explicit Random(uint64_t seed = 1) : gen_(seed) {}

  /// Restarts the generator from `s` (start-up does, from the seed); scripted values stay.
  void seed(uint64_t s) { gen_.seed(s); }
  /// A uniform number in [0, 1), drawn afresh at each call; scripted values come first.
  double Rnd();
  /// Queues values that the next Rnd calls return, in order (tests).
  void script(std::initializer_list<double> values) { scripted_.insert(scripted_.end(), values); }
  /// Queues one value.
  void script(double value) { scripted_.push_back(value); }
  /// How many scripted values are still queued.
  size_t scriptedLeft() const { return scripted_.size(); }
  /// Drops the queued values.
  void clearScript() { scripted_.clear(); }

 private:
  std::mt19937_64 gen_;
  std::deque<double> scripted_;
};

/// Nearest whole number, halves to the even neighbour: 2.5 gives 2, 3.5 gives 4.
int64_t roundHalfEven(double x);
/// The largest whole number not above x.
int64_t Int(double x);
/// Stores a whole number into a 16-bit field, saturating instead of wrapping.
int16_t clampToInt16(int64_t v);

}  // namespace tq
