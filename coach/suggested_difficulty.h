#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "core/fight_simulator.h"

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

/// The player's pace: what the suggestion rests on.
struct Pace {
  double wpm = 0;       ///< median words a minute of the last kSuggestionFights fights
  double accuracy = 0;  ///< median share of right keys (0..1) of the same fights
};

/// The player's pace from the last kSuggestionFights fights with a speed; nullopt while there are
/// fewer.
std::optional<Pace> PlayerPace(const CoachModel& model);

/// How much slower than the player's pace the simulated typist types: a margin for a bad day.
constexpr double kPlanPaceMargin = 0.9;
/// The seeds each simulated fight is played with; the hero must win at least two.
constexpr uint64_t kPlanSeeds[] = {11, 22, 33};

/// A suggestion from fights played ahead of time.
struct PlannedDifficulty {
  DifficultyChoice choice;  ///< what the panel proposes
  bool wins = true;         ///< false: the hero loses even at the easiest setting, which is proposed
};

/// The hardest setting the panel can make at which the hero of each of `fights` wins it in at
/// least two of the kPlanSeeds, typed kPlanPaceMargin slower than `pace`; a preset at most ten
/// points easier is proposed in place of a "Własny:" value. The search assumes an easier setting
/// never loses a fight a harder one wins.
PlannedDifficulty PlanDifficulty(FightSimulator& simulator, const std::vector<SimulatedFight>& fights, Pace pace);

/// PlanDifficulty one simulated fight at a time, so that a shell whose frames a whole plan would
/// hold up (the page) can spread it over them; the fights played and the result are the same.
class DifficultyPlanner {
 public:
  DifficultyPlanner(std::vector<SimulatedFight> fights, Pace pace);
  /// Plays the next simulated fight; false once the plan is made, and then it plays none.
  bool step(FightSimulator& simulator);
  /// What the plan found; meaningful once step() has answered false.
  const PlannedDifficulty& result() const { return result_; }

 private:
  enum class Phase { Check, Easiest, Bisect };
  void ask(Phase phase, int choice);
  void nextFight();
  void verdict(bool wins);

  std::vector<SimulatedFight> fights_;
  Pace pace_;
  int fight_ = 0;      ///< the fight being searched, from the last one down
  bool first_ = true;  ///< no fight has been searched through yet
  int found_ = 0;      ///< the hardest setting every fight searched so far is won at
  int lo_ = 0, hi_ = 0;
  Phase phase_ = Phase::Check;
  int choice_ = 0;          ///< the setting being tried
  int won_ = 0, lost_ = 0;  ///< its seeds so far
  size_t seed_ = 0;         ///< the next of kPlanSeeds
  bool done_ = false;
  PlannedDifficulty result_;
};

/// The suggestion for the player: medians of the last kSuggestionFights fights with a speed;
/// nullopt while there are fewer.
std::optional<DifficultyChoice> SuggestedDifficulty(const CoachModel& model, bool reflex);

}  // namespace tq
