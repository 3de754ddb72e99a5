/*
 * Holds the player's letter-training rules. It checks and toggles the marked letters, picks the
 * weakest letters from the coach model when none are marked, and turns the trained letters into a
 * weighted cumulative draw over the 25 drawn letters. It also builds the Polish texts for the
 * combat screen and the after-fight lesson. The usual order is TrainedLetters, then
 * MakeTrainingDraw once, then DrawTrainedLetter for each letter.
 */
#include "coach/letter_training.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "coach/coach.h"
#include "coach/coach_model.h"
#include "coach/fight_record.h"
#include "core/text_catalogue.h"

namespace tq {

bool ValidTrainingLetters(const std::string& letters) {
  if (letters.empty() || letters.size() > kMaxMarkedLetters) return false;
  // find returns the first occurrence, so any later repeat of a letter is found at an earlier
  // index than i and is rejected; "QAQ" fails at i = 2.
  for (size_t i = 0; i < letters.size(); ++i)
    if (!TrainableLetter(letters[i]) || letters.find(letters[i]) != i) return false;
  return true;
}

bool ToggleMarkedLetter(LetterTraining& training, char c) {
  if (!TrainableLetter(c)) return false;
  const size_t at = training.marked.find(c);
  // Unmarking is checked before the size limit, so a player with five marks can still remove one.
  if (at != std::string::npos) {
    training.marked.erase(at, 1);
    return true;
  }
  if (training.marked.size() >= kMaxMarkedLetters) return false;
  training.marked += c;
  return true;
}

std::string WeakestLetters(const CoachModel& model) {
  struct Candidate {
    char letter;
    double slipRate, meanMs;
  };
  std::vector<Candidate> judged;
  for (int i = 0; i < kCoachLetters; ++i) {
    const LetterTally& t = model.letters[i];
    const char c = static_cast<char>('A' + i);
    // Letters with too few presses are left out, so a few early slips cannot make a letter look
    // weak.
    if (!TrainableLetter(c) || t.presses < kPressesToJudge) continue;
    judged.push_back({c, static_cast<double>(t.slips) / t.presses, t.meanMs()});
  }
  if (judged.size() < kPickedLetters) return {};
  // Slip rate decides first and a longer mean time breaks ties. The stable sort keeps letters with
  // equal rate and time in A..Z order.
  std::stable_sort(judged.begin(), judged.end(), [](const Candidate& a, const Candidate& b) {
    if (a.slipRate != b.slipRate) return a.slipRate > b.slipRate;
    return a.meanMs > b.meanMs;
  });
  std::string out;
  for (size_t i = 0; i < kPickedLetters; ++i) out += judged[i].letter;
  return out;
}

std::string TrainedLetters(const LetterTraining& training, const CoachModel& model) {
  if (!training.on) return {};
  return training.marked.empty() ? WeakestLetters(model) : training.marked;
}

TrainingDraw MakeTrainingDraw(const std::string& trained) {
  TrainingDraw d;
  if (trained.empty()) return d;
  d.active = true;
  double weights[kDrawnLetters];
  double total = 0;
  int i = 0;
  for (char c = 'A'; c <= 'Z'; ++c) {
    if (c == 'V') continue;
    // A trained A or Z takes kTrainedWeight in place of 1.5. It is not added on top.
    const double usual = (c == 'A' || c == 'Z') ? 1.5 : 1.0;
    weights[i] = trained.find(c) != std::string::npos ? kTrainedWeight : usual;
    d.letters[i] = c;
    total += weights[i++];
  }
  double sum = 0;
  // With no letters trained the total is 23·1 + 2·1.5 = 26. With Q trained it is 29, so A's bound
  // is 1.5/29 ≈ 0.052 and Q's share is 4/29.
  for (i = 0; i < kDrawnLetters; ++i) d.upTo[i] = (sum += weights[i]) / total;
  // Forced to exactly 1 so rounding in the running sum cannot leave a gap just below 1.
  d.upTo[kDrawnLetters - 1] = 1.0;
  return d;
}

char DrawTrainedLetter(const TrainingDraw& draw, double r) {
  // The last letter is never compared, so any r at or beyond the last bound still draws Z.
  for (int i = 0; i < kDrawnLetters - 1; ++i)
    if (r < draw.upTo[i]) return draw.letters[i];
  return draw.letters[kDrawnLetters - 1];
}

std::string TrainingLine(const TextCatalogue& texts, const std::string& trained) {
  std::string spaced;
  // "QZX" becomes "Q Z X".
  for (char c : trained) spaced += (spaced.empty() ? "" : " ") + std::string(1, c);
  return FillIn(texts.get("coach.training.line"), "{letters}", spaced);
}

std::string SlipCount(const TextCatalogue& texts, int64_t n) {
  // Polish: 1 pomyłka; 2-4, 22-24, 32-34... pomyłki; the rest, 12-14 among them, pomyłek.
  const int64_t tens = n % 100, ones = n % 10;
  const char* key = "coach.training.slips5";
  if (n == 1)
    key = "coach.training.slips1";
  else if (ones >= 2 && ones <= 4 && (tens < 12 || tens > 14))
    key = "coach.training.slips2";
  return std::to_string(n) + " " + texts.get(key);
}

std::string TrainingLesson(const TextCatalogue& texts, const FightRecord& fight, const std::string& trained) {
  std::string line;
  for (char c : trained) {
    const auto row =
        std::find_if(fight.letters.begin(), fight.letters.end(), [c](const LetterRow& r) { return r.letter == c; });
    std::string part = std::string(1, c) + ": ";
    if (row == fight.letters.end() || row->tally.presses == 0) {
      part += texts.get("coach.training.unused");
    } else {
      part += SlipCount(texts, row->tally.slips);
      // The mean is shown only when some presses were timed, rounded to whole milliseconds.
      if (row->tally.timed > 0) part += ", " + std::to_string(std::lround(row->tally.meanMs())) + " ms";
    }
    // An entry never breaks across lines, only between entries.
    std::string whole;
    // Each space becomes U+00A0, the UTF-8 no-break space.
    for (char b : part) whole += b == ' ' ? std::string("\u00A0") : std::string(1, b);
    line += (line.empty() ? "" : " · ") + whole;
  }
  return line;
}

}  // namespace tq
