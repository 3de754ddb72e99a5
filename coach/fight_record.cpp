/*
 * Turns a fight's key figures into the record the history stores.
 */
#include "coach/fight_record.h"

namespace tq {

double WordsPerMinute(int keys, int64_t durationMs) {
  if (keys < 2 || durationMs <= 0) return 0;
  // n keys span n − 1 gaps: 11 keys over 6000 ms give 10 × 60000 / 6000 / 5 = 20 words a minute.
  return (keys - 1) * 60000.0 / durationMs / 5.0;
}

FightRecord MakeFightRecord(const FightKeys& k) {
  FightRecord r;
  r.keys = k.keys();
  r.rightKeys = k.rightKeys();
  r.durationMs = k.keys() > 0 ? k.lastKeyAt() - k.firstKeyAt() : 0;
  r.wpm = WordsPerMinute(r.keys, r.durationMs);
  r.accuracy = r.keys > 0 ? 100.0 * r.rightKeys / r.keys : 0;
  for (int i = 0; i < kCoachLetters; ++i) {
    const LetterTally& t = k.letters()[i];
    if (t.presses > 0) r.letters.push_back({static_cast<char>('A' + i), t});
  }
  const SlipTable& s = k.slips();
  // Row and column 0 of the slip table become '\0', which SlipSide writes as an empty string.
  for (int e = 0; e <= kCoachLetters; ++e)
    for (int p = 0; p <= kCoachLetters; ++p)
      if (s[e][p] > 0)
        r.slips.push_back(
            {e == 0 ? '\0' : static_cast<char>('A' + e - 1), p == 0 ? '\0' : static_cast<char>('A' + p - 1), s[e][p]});
  return r;
}

std::string SlipSide(char c) { return c == 0 ? std::string() : std::string(1, c); }

}  // namespace tq
