#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "coach/fight_record.h"

namespace tq {

/// How many fights the chart and the `recent` list show.
constexpr size_t kRecentFights = 100;

/// One fight on the chart: its speed and accuracy, and what the suggestion needs.
struct FightPoint {
  double wpm = 0;         ///< words (five keys) a minute
  double accuracy = 0;    ///< right keys in percent
  double enemySpeed = 0;  ///< mean speed of the fight's enemies
  int enemies = 0;        ///< how many enemies the fight set up

  int keys = 0;  ///< keys pressed in the fight
};

/// What the coach knows of the player across every fight kept: the model the Statystyki screen,
/// the suggested difficulty and the runner's `stats` draw.
struct CoachModel {
  int64_t fights = 0;                                ///< fights taken in
  int64_t keys = 0;                                  ///< keys of all those fights
  int64_t typedMs = 0;                               ///< time spent typing: each fight from its first key to its last
  double bestWpm = 0;                                ///< the fastest fight's words a minute
  std::array<LetterTally, kCoachLetters> letters{};  ///< figures of A..Z over every fight
  std::map<std::pair<char, char>, int64_t> slips;    ///< (expected, pressed) -> count; 0 = no letter
  std::deque<FightPoint> recent;                     ///< the last kRecentFights fights, oldest first

  /// Takes one more fight in.
  void add(const FightRecord& fight);
  /// Slips with an expected letter, most frequent first (ties: alphabetical); at most `limit`.
  std::vector<SlipRow> topSlips(size_t limit = SIZE_MAX) const;
};

/// The fight's slowest letter: the highest mean time before a right press; nullopt when no
/// letter was timed.
std::optional<char> SlowestLetter(const FightRecord& fight);
/// The fight's most frequent slip with an expected letter; nullopt when there was none.
std::optional<SlipRow> MostFrequentSlip(const FightRecord& fight);

}  // namespace tq
