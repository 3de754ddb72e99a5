/*
 * Records a fight one key at a time into a log, per-letter tallies and a slip table, and clears
 * them for the next fight.
 */
#include "coach/fight_keys.h"

#include <algorithm>

namespace tq {

void FightKeys::record(char expected, char pressed, bool right, int64_t nowMs) {
  const bool timed = lastAt_ >= 0;
  // A clock that moved back gives a gap of 0; the log caps the gap at 65535, but the tally does
  // not.
  const int64_t gap = timed ? std::max<int64_t>(0, nowMs - lastAt_) : 0;
  if (keys_ < kLogCapacity)
    log_[keys_] = CoachKey{expected, pressed, right, static_cast<uint16_t>(std::min<int64_t>(gap, 65535)), timed};
  ++keys_;
  if (right) ++right_;
  if (firstAt_ < 0) firstAt_ = nowMs;
  lastAt_ = nowMs;

  const int e = CoachLetterIndex(expected);
  const int p = CoachLetterIndex(pressed);
  const int letter = e >= 0 ? e : p;
  if (letter >= 0) {
    LetterTally& t = letters_[letter];
    ++t.presses;
    if (!right) ++t.slips;
    if (right && timed && gap <= kTypingPauseMs) {
      t.totalMs += gap;
      ++t.timed;
    }
  }
  // e and p are -1 for a non-letter, so the +1 puts it in row or column 0: expected 'A' with '?'
  // pressed is slips_[1][0].
  if (!right) ++slips_[e + 1][p + 1];
}

void FightKeys::clear() {
  letters_ = {};
  slips_ = {};
  keys_ = 0;
  right_ = 0;
  firstAt_ = -1;
  lastAt_ = -1;
}

}  // namespace tq
