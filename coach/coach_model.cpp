/*
 * Sums finished fights into the coach's running totals and keeps the last kRecentFights of them.
 * topSlips and MostFrequentSlip rank slips in one shared order.
 */
#include "coach/coach_model.h"

#include <algorithm>

namespace tq {

namespace {

// Most frequent first; among equals the expected letter, then the pressed one, alphabetically.
bool moreFrequent(const SlipRow& a, const SlipRow& b) {
  if (a.count != b.count) return a.count > b.count;
  if (a.expected != b.expected) return a.expected < b.expected;
  return a.pressed < b.pressed;
}

}  // namespace

void CoachModel::add(const FightRecord& f) {
  ++fights;
  keys += f.keys;
  typedMs += f.durationMs;
  bestWpm = std::max(bestWpm, f.wpm);
  for (const LetterRow& row : f.letters) {
    // Rows for keys outside A..Z are skipped here; their slips are still added below.
    const int i = CoachLetterIndex(row.letter);
    if (i < 0) continue;
    LetterTally& t = letters[i];
    t.presses += row.tally.presses;
    t.slips += row.tally.slips;
    t.totalMs += row.tally.totalMs;
    t.timed += row.tally.timed;
  }
  for (const SlipRow& s : f.slips) slips[{s.expected, s.pressed}] += s.count;
  // The list is trimmed after each push, so recent never grows past kRecentFights, and the oldest
  // fight goes first.
  recent.push_back({f.wpm, f.accuracy, f.enemySpeed, f.enemies, f.keys});

  while (recent.size() > kRecentFights) recent.pop_front();
}

std::vector<SlipRow> CoachModel::topSlips(size_t limit) const {
  std::vector<SlipRow> rows;
  // Slips with no expected letter, and counts that add up to zero, are left out.
  for (const auto& [pair, count] : slips)
    if (pair.first != 0 && count > 0) rows.push_back({pair.first, pair.second, count});
  std::sort(rows.begin(), rows.end(), moreFrequent);
  if (rows.size() > limit) rows.resize(limit);
  return rows;
}

std::optional<char> SlowestLetter(const FightRecord& f) {
  std::optional<char> slowest;
  double worst = -1;
  for (const LetterRow& row : f.letters) {
    if (row.tally.timed == 0) continue;
    // The strict > keeps the first of equal means, and letters come A first, so a tie goes to the
    // earlier letter. worst starts at -1, so a timed mean of 0 still counts.
    if (row.tally.meanMs() > worst) {
      worst = row.tally.meanMs();
      slowest = row.letter;
    }
  }
  return slowest;
}

std::optional<SlipRow> MostFrequentSlip(const FightRecord& f) {
  std::optional<SlipRow> best;
  for (const SlipRow& s : f.slips)
    if (s.expected != 0 && (!best || moreFrequent(s, *best))) best = s;
  return best;
}

}  // namespace tq
