#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "coach/fight_keys.h"

namespace tq {

/// How a fight ended for the hero.
enum class FightOutcome { Won, Lost };

/// One letter's figures in one fight (or in the whole history).
struct LetterRow {
  char letter = 0;    ///< 'A'..'Z'
  LetterTally tally;  ///< its figures
};

/// How often `pressed` came where `expected` was wanted; 0 is "no letter" on either side.
struct SlipRow {
  char expected = 0;  ///< the letter wanted; 0 none
  char pressed = 0;   ///< the key pressed instead; 0 no letter
  int64_t count = 0;  ///< how often
};

/// A finished fight as the history keeps it.
struct FightRecord {
  int64_t id = 0;                            ///< row number in the history, 0 before it is stored
  int64_t atMs = 0;                          ///< when it ended, ms since 1970 (UTC)
  int chapter = 0;                           ///< the chapter it was fought in
  int level = 0;                             ///< the hero's level then
  int difficulty = 0;                        ///< `difficultyFactor` during the fight
  FightOutcome outcome = FightOutcome::Won;  ///< won, or the hero fell
  int keys = 0;                              ///< keys the fight read
  int rightKeys = 0;                         ///< of those, the right ones
  double wpm = 0;                            ///< words (five keys) a minute, from the first key to the last
  double accuracy = 0;                       ///< right keys in percent of all keys, 0 without keys
  int64_t durationMs = 0;                    ///< from the first key to the last
  double enemySpeed = 0;                     ///< mean `enemySpeed` of the enemies the fight set up
  int enemies = 0;                           ///< how many enemies the fight set up

  std::vector<LetterRow> letters;  ///< letters that were pressed, A first
  std::vector<SlipRow> slips;      ///< every (expected, pressed) slip of the fight
};

/// Words a minute of `keys` keys typed over `durationMs`: n keys span n − 1 gaps; 0 when that
/// says nothing (fewer than two keys, or no time between them).
double WordsPerMinute(int keys, int64_t durationMs);

/// The record of a fight from its keys; the caller fills in when, where and how it ended.
FightRecord MakeFightRecord(const FightKeys& keys);

/// The text name of a slip side: the letter, or "" for no letter.
std::string SlipSide(char c);

}  // namespace tq
