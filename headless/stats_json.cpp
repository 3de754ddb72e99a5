/*
 * Turns the typing coach's model into the runner's stats line. It writes per-letter tallies for
 * letters pressed at least once, the top slips as [expected, pressed, count] triples, the recent
 * fights, and the current difficulty suggestion with its pace, or nulls when there is none. Ratios
 * are rounded to one decimal by round(x × 10) / 10.
 */
#include "headless/stats_json.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "coach/coach.h"
#include "core/game.h"

namespace tq {

namespace {

// A zero character becomes JSON null; any other becomes a one-letter string.
nlohmann::ordered_json side(char c) {
  if (c == 0) return nullptr;
  return std::string(1, c);
}

}  // namespace

std::string StatsJson(const Game& game) {
  using json = nlohmann::ordered_json;
  const CoachModel& m = CoachOf(game).model;
  json letters = json::object();
  for (int i = 0; i < kCoachLetters; ++i) {
    const LetterTally& t = m.letters[i];
    if (t.presses == 0) continue;
    // Index i stands for letter 'A' + i, so i = 2 gives "C"; a meanMs of 123.456 becomes
    // round(1234.56) / 10 = 123.5.
    letters[std::string(1, static_cast<char>('A' + i))] = {
        {"presses", t.presses}, {"slips", t.slips}, {"meanMs", std::round(t.meanMs() * 10) / 10}};
  }
  json slips = json::array();
  for (const SlipRow& s : m.topSlips()) slips.push_back(json::array({side(s.expected), side(s.pressed), s.count}));
  json recent = json::array();
  for (const FightPoint& p : m.recent)
    recent.push_back({{"wpm", std::round(p.wpm * 10) / 10}, {"accuracy", std::round(p.accuracy * 10) / 10}});
  json suggestion = nullptr, pace = nullptr;
  if (auto s = PlayerSuggestionNow(game)) {
    suggestion = s->choice.factor;
    // Accuracy is multiplied by 1000 before the division by 10, which turns a fraction into a
    // percentage with one decimal: 0.9567 becomes round(956.7) / 10 = 95.7.
    pace = {{"wpm", std::round(s->pace.wpm * 10) / 10}, {"accuracy", std::round(s->pace.accuracy * 1000) / 10}};
  }
  json j = {{"fights", m.fights},
            {"keys", m.keys},
            {"letters", std::move(letters)},
            {"slips", std::move(slips)},
            {"suggestedDifficulty", std::move(suggestion)},
            {"pace", std::move(pace)},
            {"recent", std::move(recent)},
            {"typedMs", m.typedMs},
            {"bestWpm", std::round(m.bestWpm * 10) / 10},
            {"training", {{"on", CoachOf(game).training.on}, {"letters", TrainedLetters(CoachOf(game).training, m)}}}};
  return j.dump();
}

}  // namespace tq
