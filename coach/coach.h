#pragma once

#include <optional>
#include <string>

#include "coach/coach_model.h"
#include "coach/fight_keys.h"
#include "coach/fight_record.h"
#include "coach/history.h"
#include "coach/letter_training.h"
#include "coach/suggested_difficulty.h"
#include "core/fight_simulator.h"

namespace tq {

struct Game;
class TextCatalogue;

/// The coach's proposal for the difficulty panel and `stats`, with what it rests on.
struct Suggestion {
  DifficultyChoice choice;  ///< what the panel proposes
  Pace pace;                ///< the player's pace it was made for
  bool wins = true;         ///< false when no setting wins the fights ahead: the easiest is proposed
  bool planning = false;    ///< the fights ahead are still being played (in slices): no choice yet
};

/// A plan kept until the pace or the fights ahead change: simulating is too slow to repeat.
struct PlanMemo {
  Pace pace;                            ///< the pace it was made for
  std::vector<std::pair<int, int>> at;  ///< (chapter, cell) of the fights it was made for
  PlannedDifficulty plan;               ///< what the simulation found
};

/// A plan being made in slices: what it is made for, and how far it has got.
struct PendingPlan {
  Pace pace;
  std::vector<std::pair<int, int>> at;
  DifficultyPlanner planner;
};

/// The typing coach of one game: the record of the fight being fought, the player's history
/// and the model of it that the screens read.
struct Coach {
  FightKeys fight;             ///< keys of the fight in progress
  History history;             ///< the database; closed until it is first needed (tests may run without)
  bool historyWanted = false;  ///< a shell keeps the history in the game folder
  bool historyTried = false;   ///< it was opened (or found unusable) this session
  CoachModel model;            ///< everything stored, plus this session's fights when there is no database
  bool failureShown = false;   ///< the "could not store" notice was shown this session
  std::optional<std::vector<SimulatedFight>> referenceFights;  ///< the reference heroes, read at first need
  std::optional<PlanMemo> plan;                                ///< the last simulated suggestion
  bool planInSlices = false;           ///< a plan is made a fight at a time by StepPlan, not at once
  std::optional<PendingPlan> pending;  ///< the plan being made in slices
  LetterTraining training;             ///< the player's letter training, kept in the history
  std::string fightTrained;            ///< the letters trained in the fight in progress; empty: none
  TrainingDraw draw;                   ///< the plain letter draw for `fightTrained`
};

/// The game's coach, made at the first call.
Coach& CoachOf(const Game& game);

/// Keeps the history in the game folder. The window and the runner call it after start-up; the
/// database is opened when it is first needed (`UseHistory`), so a game that only sits in its
/// menus never loads it.
void OpenHistory(Game& game);
/// Opens the history the first time it is needed (a fight's end, the Statystyki screen, the
/// difficulty panel, the runner's `stats`) and loads its model; a damaged file is set aside with
/// a notice then. Does nothing later, or when no shell asked for a history.
void UseHistory(Game& game);
/// Reads the model again from the database (another game on the same folder may have added
/// fights); keeps the in-memory one when there is no database.
void ReloadCoachModel(Game& game);
/// The key path: one key of a fight, with the letter it should have typed (0 while selecting)
/// and whether it was right. Never touches the disk.
void RecordFightKey(Game& game, char expected, char pressed, bool right);
/// A fight has ended (won, or lost before the death panel): stores it in the history in one
/// transaction, takes it into the model and writes the line under the victory or death panel.
void FinishFight(Game& game, FightOutcome outcome);
/// "najwolniejsza litera: Q · najczęstsza pomyłka: W zamiast E", each part only where the fight
/// had one; empty when it had neither.
std::string FightLesson(const TextCatalogue& texts, const FightRecord& fight);
/// `text` with every `key` ("{letter}") replaced by `value`.
std::string FillIn(std::string text, const std::string& key, const std::string& value);
/// Sets the player's letter training and stores it in the history (in memory only when there is
/// none); a fight in progress keeps the letters it began with.
void SetLetterTraining(Game& game, const LetterTraining& training);
/// The letters the player's training would train now (see TrainedLetters); reads the history
/// first if it was not read yet.
std::string CurrentTrainedLetters(Game& game);
/// A fight begins (or is fought again): fixes the letters it trains and the draw that favours
/// them. Returns those letters; empty with the training off.
std::string BeginFightTraining(Game& game);
/// The plain letter draw of the fight in progress, or nullptr when it trains no letters.
const TrainingDraw* FightTrainingDraw(const Game& game);
/// The suggestion for the player's pace, nullopt before enough fights: the hardest setting at
/// which the reference hero wins the fights ahead when the game has a fight simulator (worked out
/// again only when the pace or the fights ahead changed), else the coach's formula.
std::optional<Suggestion> PlayerSuggestion(const Game& game);
/// Makes plans a simulated fight at a time, each StepPlan call playing one, so that a shell whose
/// frames a whole plan would hold up can spread it; until one is made, the suggestion is
/// `planning`. The page does this; the window and the runner plan at once.
void PlanInSlices(Game& game);
/// Plays the next simulated fight of the plan being made; false when no plan is being made (one
/// was just finished, or none was asked for).
bool StepPlan(const Game& game);
/// Whether a plan is being made in slices (StepPlan has fights to play).
bool PlanPending(const Game& game);
/// The suggestion with any plan it waits for made at once (a caller that needs it now).
std::optional<Suggestion> PlayerSuggestionNow(const Game& game);

}  // namespace tq
