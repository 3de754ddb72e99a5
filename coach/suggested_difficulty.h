#pragma once

#include <cstdint>
#include <optional>

namespace tq {

struct CoachModel;

/// How many of the last fights the suggestion reads; with fewer there is none.
constexpr int kSuggestionFights = 10;

/// A difficulty the panel can set: one of the presets (option 0..2) or "Własny:" (option 3) at
/// a percentage of the scroll bar.
struct DifficultyChoice {
  int16_t factor = 150;  ///< the `difficultyFactor` it gives
  int option = 1;        ///< Option2 index
  int percent = 100;     ///< the percentage the panel shows
};

/// Milliseconds a typist of `wpm` words a minute at `accuracy` (0..1) needs on average for a
/// block of an average blow. Every wrong key takes a letter back, so a slip costs two keys.
double AverageBlockMs(double wpm, double accuracy, bool reflex);
/// Milliseconds an average blow of an enemy of speed `enemySpeed` takes to fill its bar at
/// difficulty `factor`, by the bar's own step arithmetic and the 100 ms enemy tick.
double AverageBlowMs(int factor, double enemySpeed);
/// The hardest difficulty the panel can set at which the player blocks in time: all the
/// enemies' bars fill at once, so while one average blow fills its bar the player types an
/// average block for each of `enemies`, in half the bar's time, leaving the other half for
/// attacks. A preset at most ten points easier is proposed in place of a "Własny:" value. The
/// easiest setting when even that is too fast.
DifficultyChoice SuggestDifficulty(double wpm, double accuracy, double enemySpeed, double enemies, bool reflex);

/// The suggestion for the player: medians of the last kSuggestionFights fights with a speed;
/// nullopt while there are fewer.
std::optional<DifficultyChoice> SuggestedDifficulty(const CoachModel& model, bool reflex);

}  // namespace tq
