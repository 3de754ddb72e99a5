#pragma once

#include <cstdint>
#include <string>

namespace tq {

struct Game;

/// The player's typing in the current fight: every key the fight read, and how many were right.
struct FightTyping {
  int64_t firstKeyAt = -1;  ///< game time of the first key, -1 before any
  int64_t lastKeyAt = 0;    ///< game time of the latest key
  int keys = 0;             ///< keys the fight read
  int right = 0;            ///< keys that selected an action or typed the right letter
};

/// Counts one key that the fight read; `right` when it selected an action or typed a letter.
void NoteFightKey(Game& game, bool right);
/// The line shown after a fight: "Tempo: 3,2 znaku/s (38 sł./min), celność: 94%".
std::string TypingSummary(const FightTyping& t);
/// Writes the summary, and below it the fight's `lesson` if there is one, under the victory and
/// death panels' own lines, and starts a fresh count. With `growToFit` a text longer than the two
/// lines' room makes the line and its panel taller to show all of it; otherwise both keep their
/// usual height.
void ShowFightTyping(Game& game, const std::string& lesson = {}, bool growToFit = false);
/// Adds the two summary lines to the victory and death panels (start-up).
void InstallTypingStats(Game& game);

}  // namespace tq
