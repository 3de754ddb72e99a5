#pragma once

#include <array>
#include <string>

#include "coach/fight_keys.h"

namespace tq {

struct CoachModel;
struct FightRecord;
class TextCatalogue;

/// The most letters the player may mark for practice.
constexpr size_t kMaxMarkedLetters = 5;
/// How many weakest letters the coach picks when none is marked.
constexpr size_t kPickedLetters = 3;
/// Presses a letter needs in the history before the coach judges it.
constexpr int64_t kPressesToJudge = 20;
/// The letters a fight draws: A..Z without V.
constexpr int kDrawnLetters = 25;

/// The player's letter training: the switch and the letters marked on the Statystyki keyboard.
/// It belongs to the player like the history, not to a save slot.
struct LetterTraining {
  bool on = false;     ///< the switch "Trening słabych liter"
  std::string marked;  ///< letters marked for practice, in the order marked; at most five, never V
};

/// Whether `c` can be trained: a capital letter the game draws (not V).
constexpr bool TrainableLetter(char c) { return c >= 'A' && c <= 'Z' && c != 'V'; }
/// Whether `letters` is a valid set of marked letters: 1..5 trainable letters, none twice.
bool ValidTrainingLetters(const std::string& letters);
/// Marks `c` for practice, or unmarks it when it is marked. Refuses V and a sixth letter;
/// returns whether the marks changed.
bool ToggleMarkedLetter(LetterTraining& training, char c);
/// The weakest letters of the history, weakest first: the highest slip rate, then the longest
/// mean time, among letters pressed at least kPressesToJudge times. Empty when fewer than
/// kPickedLetters letters have been pressed that often.
std::string WeakestLetters(const CoachModel& model);
/// The letters being trained: the marked ones, else the weakest; empty while the switch is off or
/// there is too little history to pick from.
std::string TrainedLetters(const LetterTraining& training, const CoachModel& model);

/// The plain letter draw with training: each letter's upper bound of the unit interval, in the
/// order A..U, W..Z. Weights are today's (A and Z half again as likely as the rest) with every
/// trained letter raised to kTrainedWeight.
struct TrainingDraw {
  bool active = false;                        ///< letters are being trained; off: today's draw
  std::array<double, kDrawnLetters> upTo{};   ///< cumulative share of each letter, the last one 1
  std::array<char, kDrawnLetters> letters{};  ///< the letter of each share
};
/// A trained letter's weight against an ordinary letter's 1 (A and Z have 1.5).
constexpr double kTrainedWeight = 4;

/// The draw for `trained` letters; inactive when `trained` is empty.
TrainingDraw MakeTrainingDraw(const std::string& trained);
/// The letter that `r` in [0, 1) falls on.
char DrawTrainedLetter(const TrainingDraw& draw, double r);

/// "Trening: Q Z X" for the combat screen.
std::string TrainingLine(const TextCatalogue& texts, const std::string& trained);
/// "2 pomyłki": a count of slips with its Polish plural form.
std::string SlipCount(const TextCatalogue& texts, int64_t n);
/// How the trained letters went in `fight`: "Q: 2 pomyłki, 410 ms · Z: 0 pomyłek, 380 ms", each entry
/// held together by no-break spaces so a line breaks only between entries.
std::string TrainingLesson(const TextCatalogue& texts, const FightRecord& fight, const std::string& trained);

}  // namespace tq
