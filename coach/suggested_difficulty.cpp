#include "coach/suggested_difficulty.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>
#include <utility>
#include <vector>

#include "coach/coach_model.h"
#include "core/random.h"

namespace tq {

namespace {

// The blow kinds of an armed enemy: how likely each is, the bar's speed term (its step is
// round(term × 100 / factor)) and the keys its block takes.
struct BlowKind {
  double chance;
  double speedPerEnemySpeed;  ///< the term is speedPerEnemySpeed × enemy speed + 10
  int blockKeys;
};
constexpr std::array<BlowKind, 3> kBlowKinds = {{{0.35, 2.0, 2}, {0.30, 1.0, 3}, {0.35, 0.5, 4}}};
constexpr int kBarWidth = 1095;
constexpr int kEnemyTickMs = 100;
// How much easier than the closest fit a preset may be and still be proposed instead.
constexpr int kPresetPull = 10;

// Expected keys to type `letters` letters when each key is right with chance p. A wrong key
// takes one letter back; with nothing typed it only misses, so each step from k to k + 1 costs
// E(k) = (1 + (1 − p) E(k − 1)) / p keys, with E(0) = 1 / p.
double expectedKeys(int letters, double p) {
  double total = 0;
  double step = 0;
  for (int k = 0; k < letters; ++k) {
    step = (1 + (1 - p) * step) / p;
    total += step;
  }
  return total;
}

double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  const size_t n = v.size();
  return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// Every factor the panel can set, easiest last: the three presets and each "Własny:" percentage.
std::vector<DifficultyChoice> panelChoices() {
  std::vector<DifficultyChoice> all = {{200, 0, 75}, {150, 1, 100}, {100, 2, 125}};
  for (int percent = 25; percent <= 150; ++percent)
    all.push_back({static_cast<int16_t>(351 - 2 * percent), 3, percent});
  std::sort(all.begin(), all.end(), [](const auto& a, const auto& b) { return a.factor < b.factor; });
  return all;
}

// The proposal for the closest fit `c`: a named preset a few points easier is a friendlier
// proposal than "Własny: 101%".
DifficultyChoice friendlier(const std::vector<DifficultyChoice>& choices, const DifficultyChoice& c) {
  for (const DifficultyChoice& preset : choices)
    if (preset.option != 3 && preset.factor >= c.factor && preset.factor <= c.factor + kPresetPull) return preset;
  return c;
}

const std::vector<DifficultyChoice>& allChoices() {
  static const std::vector<DifficultyChoice> choices = panelChoices();
  return choices;
}

}  // namespace

double AverageBlockMs(double wpm, double accuracy, bool reflex) {
  const double p = std::clamp(accuracy, 0.05, 1.0);
  const double msPerKey = 60000.0 / (std::max(wpm, 0.1) * 5.0);
  double keys = 0;
  for (const BlowKind& k : kBlowKinds) keys += k.chance * expectedKeys(k.blockKeys - (reflex ? 1 : 0), p);
  return keys * msPerKey;
}

double AverageBlowMs(int factor, double enemySpeed) {
  double ms = 0;
  for (const BlowKind& k : kBlowKinds) {
    const double step =
        std::max<int64_t>(1, roundHalfEven((k.speedPerEnemySpeed * enemySpeed + 10) * (100.0 / factor)));
    // The bar starts at width 1 and the blow lands once it reaches the frame's width.
    ms += k.chance * std::ceil((kBarWidth - 1) / step) * kEnemyTickMs;
  }
  return ms;
}

DifficultyChoice SuggestDifficulty(double wpm, double accuracy, double enemySpeed, double enemies, bool reflex) {
  const std::vector<DifficultyChoice>& choices = allChoices();
  const double block = 2 * std::max(1.0, enemies) * AverageBlockMs(wpm, accuracy, reflex);
  for (const DifficultyChoice& c : choices)
    if (AverageBlowMs(c.factor, enemySpeed) >= block) return friendlier(choices, c);
  return choices.back();
}

std::optional<Pace> PlayerPace(const CoachModel& model) {
  std::vector<double> wpm, accuracy;
  for (auto it = model.recent.rbegin(); it != model.recent.rend() && wpm.size() < kSuggestionFights; ++it) {
    if (it->wpm <= 0) continue;  // a fight of one key or none says nothing of speed
    wpm.push_back(it->wpm);
    accuracy.push_back(it->accuracy / 100.0);
  }
  if (wpm.size() < kSuggestionFights) return std::nullopt;
  return Pace{median(wpm), median(accuracy)};
}

PlannedDifficulty PlanDifficulty(FightSimulator& simulator, const std::vector<SimulatedFight>& fights, Pace pace) {
  DifficultyPlanner planner(fights, pace);
  while (planner.step(simulator)) {
  }
  return planner.result();
}

// The later fights of a chapter are the harder ones: bisecting on them first leaves the others a
// single check each at the setting found. Each fight after the first is checked at that setting;
// one that loses there is searched from the next easier setting on, after a check that the
// easiest wins it at all.
DifficultyPlanner::DifficultyPlanner(std::vector<SimulatedFight> fights, Pace pace)
    : fights_(std::move(fights)), pace_(pace), fight_(static_cast<int>(fights_.size()) - 1) {
  nextFight();
}

void DifficultyPlanner::ask(Phase phase, int choice) {
  phase_ = phase;
  choice_ = choice;
  won_ = lost_ = 0;
  seed_ = 0;
}

// Starts on fight_, or ends the plan when none is left.
void DifficultyPlanner::nextFight() {
  const std::vector<DifficultyChoice>& choices = allChoices();
  const int easiest = static_cast<int>(choices.size()) - 1;
  if (fight_ < 0) {
    done_ = true;
    // No fight ahead: nothing to plan for.
    result_ = first_ ? PlannedDifficulty{choices.back(), true}
                     : PlannedDifficulty{friendlier(choices, choices[found_]), true};
    return;
  }
  if (first_) {
    lo_ = 0;
    hi_ = easiest;
    ask(Phase::Easiest, hi_);
  } else {
    ask(Phase::Check, found_);
  }
}

void DifficultyPlanner::verdict(bool wins) {
  const std::vector<DifficultyChoice>& choices = allChoices();
  const int easiest = static_cast<int>(choices.size()) - 1;
  switch (phase_) {
    case Phase::Check:
      if (wins) {
        --fight_;
        nextFight();
        return;
      }
      lo_ = found_ + 1;
      hi_ = easiest;
      ask(Phase::Easiest, hi_);
      return;
    case Phase::Easiest:
      first_ = false;
      if (!wins) {
        done_ = true;
        result_ = {choices.back(), false};
        return;
      }
      break;
    case Phase::Bisect:
      if (wins)
        hi_ = choice_;
      else
        lo_ = choice_ + 1;
      break;
  }
  if (lo_ < hi_) {
    ask(Phase::Bisect, (lo_ + hi_) / 2);
    return;
  }
  found_ = lo_;
  --fight_;
  nextFight();
}

bool DifficultyPlanner::step(FightSimulator& simulator) {
  if (done_) return false;
  const SimulatedFight& f = fights_[static_cast<size_t>(fight_)];
  const bool won = simulator.wins(f, allChoices()[static_cast<size_t>(choice_)].factor, pace_.wpm * kPlanPaceMargin,
                                  pace_.accuracy, kPlanSeeds[seed_++]);
  (won ? won_ : lost_) += 1;
  // The third seed cannot change a verdict two have given.
  if (won_ >= 2 || lost_ >= 2 || seed_ == std::size(kPlanSeeds)) verdict(won_ >= 2);
  return !done_;
}

std::optional<DifficultyChoice> SuggestedDifficulty(const CoachModel& model, bool reflex) {
  std::vector<double> wpm, accuracy, enemySpeed, enemies;
  for (auto it = model.recent.rbegin(); it != model.recent.rend() && wpm.size() < kSuggestionFights; ++it) {
    if (it->wpm <= 0) continue;  // a fight of one key or none says nothing of speed
    wpm.push_back(it->wpm);
    accuracy.push_back(it->accuracy / 100.0);
    enemySpeed.push_back(it->enemySpeed);
    enemies.push_back(it->enemies);
  }
  if (wpm.size() < kSuggestionFights) return std::nullopt;
  return SuggestDifficulty(median(wpm), median(accuracy), median(enemySpeed), median(enemies), reflex);
}

}  // namespace tq
