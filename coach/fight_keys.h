#pragma once

#include <array>
#include <cstdint>

namespace tq {

/// Letters the coach keeps figures for: A..Z (V too: it is never drawn, but it can be pressed).
constexpr int kCoachLetters = 26;
/// Gaps longer than this are a pause (waiting for a blow, reading the screen), not typing: they
/// are kept in the key log but left out of the letters' mean times.
constexpr int kTypingPauseMs = 2000;

/// Index 0..25 of a capital letter, -1 for anything else.
constexpr int CoachLetterIndex(char c) { return c >= 'A' && c <= 'Z' ? c - 'A' : -1; }

/// One key of a fight as the coach saw it.
struct CoachKey {
  char expected = 0;   ///< the next letter of the selected action; 0 while selecting
  char pressed = 0;    ///< the key's character; 0 for a key that is no character
  bool right = false;  ///< it selected an action or typed the expected letter
  uint16_t gapMs = 0;  ///< milliseconds since the fight's previous key (capped at 65535)
  bool timed = false;  ///< false for the fight's first key: it has no previous key
};

/// One letter's figures: how often it was meant, how often that went wrong, how long it took.
struct LetterTally {
  int64_t presses = 0;  ///< keys meant to type the letter
  int64_t slips = 0;    ///< of those, the wrong ones
  int64_t totalMs = 0;  ///< sum of the gaps before its right presses that were typing, not pauses
  int64_t timed = 0;    ///< how many gaps `totalMs` sums
  /// Mean milliseconds before a right press of the letter; 0 when none was timed.
  double meanMs() const { return timed > 0 ? static_cast<double>(totalMs) / timed : 0.0; }
};

/// Slip counts by (expected, pressed): row 0 is "no letter expected" (a head letter that chose
/// nothing), column 0 a key that is no letter; rows and columns 1..26 are A..Z.
using SlipTable = std::array<std::array<int32_t, kCoachLetters + 1>, kCoachLetters + 1>;

/// The per-key record of the fight being fought. Recording is a few stores into fixed arrays:
/// no allocation, no lock, no disk, so it never slows the key path.
class FightKeys {
 public:
  /// How many keys the log keeps; keys beyond it still count in the tallies.
  static constexpr int kLogCapacity = 4096;

  /// Records one key at game time `nowMs`. A key is counted under the letter it was meant to
  /// type: the expected one, or while selecting the letter pressed.
  void record(char expected, char pressed, bool right, int64_t nowMs);
  /// Forgets the fight (a new one begins).
  void clear();

  /// Keys recorded this fight.
  int keys() const { return keys_; }
  /// Of those, the right ones.
  int rightKeys() const { return right_; }
  /// Game time of the first and the last key; -1 before any key.
  int64_t firstKeyAt() const { return firstAt_; }
  /// Game time of the last key; -1 before any.
  int64_t lastKeyAt() const { return lastAt_; }
  /// The first min(keys, kLogCapacity) keys in order.
  const CoachKey* log() const { return log_.data(); }
  /// How many keys log() holds.
  int logged() const { return keys_ < kLogCapacity ? keys_ : kLogCapacity; }
  /// This fight's figures of A..Z.
  const std::array<LetterTally, kCoachLetters>& letters() const { return letters_; }
  /// This fight's slips by (expected, pressed).
  const SlipTable& slips() const { return slips_; }

 private:
  std::array<CoachKey, kLogCapacity> log_{};
  std::array<LetterTally, kCoachLetters> letters_{};
  SlipTable slips_{};
  int keys_ = 0;
  int right_ = 0;
  int64_t firstAt_ = -1;
  int64_t lastAt_ = -1;
};

}  // namespace tq
