#include "coach/suggested_difficulty.h"

#include <algorithm>
#include <array>
#include <cmath>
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
  const std::vector<DifficultyChoice>& choices = allChoices();  // hardest first
  const int easiest = static_cast<int>(choices.size()) - 1;
  const double wpm = pace.wpm * kPlanPaceMargin;
  auto wins = [&](const SimulatedFight& f, int choice) {
    int won = 0, lost = 0;
    for (uint64_t seed : kPlanSeeds) {
      (simulator.wins(f, choices[choice].factor, wpm, pace.accuracy, seed) ? won : lost) += 1;
      if (won >= 2 || lost >= 2) break;  // the third seed cannot change the verdict
    }
    return won >= 2;
  };
  // The later fights of a chapter are the harder ones: bisecting on them first leaves the others
  // a single check each at the setting found.
  int found = 0;
  bool first = true;
  for (auto f = fights.rbegin(); f != fights.rend(); ++f) {
    if (!first && wins(*f, found)) continue;
    int lo = first ? 0 : found + 1, hi = easiest;
    first = false;
    if (!wins(*f, hi)) return {choices.back(), false};
    while (lo < hi) {
      const int mid = (lo + hi) / 2;
      if (wins(*f, mid))
        hi = mid;
      else
        lo = mid + 1;
    }
    found = lo;
  }
  if (first) return {choices.back(), true};  // no fight ahead: nothing to plan for
  return {friendlier(choices, choices[found]), true};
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
