/*
 * Keeps one game's typing coach, which CoachOf makes on first use. Keys of a fight go into its
 * FightKeys. FinishFight turns them into a record, stores it when the history is open, takes it
 * into the model, shows the fight's lesson and works the suggestion out again. UseHistory opens
 * the history at most once a session, and only after OpenHistory. Simulated plans stay in a memo
 * until the pace or the fights ahead change; in slices mode a pending planner is advanced by
 * StepPlan until its result becomes that memo.
 */
#include "coach/coach.h"

#include <chrono>

#include "coach/reference_fights.h"
#include "core/game.h"
#include "core/notice.h"
#include "core/typing_stats.h"

namespace tq {

namespace {

std::string keyName(const TextCatalogue& texts, char c) {
  return c == 0 ? texts.get("coach.otherKey") : std::string(1, c);
}

// The enemies the fight set up (their slots keep their numbers until the return to the map):
// how many, and their mean speed. The suggestion weighs blows by them.
void noteEnemies(const GameState& st, FightRecord& r) {
  // Slots with no maximum health hold no enemy: for speeds 4 and 6 and one empty slot, enemies is
  // 2 and enemySpeed is 5.
  double sum = 0;
  for (int i = 0; i < 3; ++i) {
    if (st.enemyMaxHealth[i] <= 0) continue;
    sum += st.enemySpeed[i];
    ++r.enemies;
  }
  r.enemySpeed = r.enemies ? sum / r.enemies : 0;
}

void noticeSetAside(Game& game) {
  const std::string file = CoachOf(game).history.setAsideName().filename().string();
  ShowNotice(game, FillIn(game.texts.get("coach.setAside"), "{file}", file));
}

}  // namespace

std::string FillIn(std::string text, const std::string& key, const std::string& value) {
  // The search resumes after the inserted value, so a value that contains the key is not replaced
  // again: FillIn("{a}{a}", "{a}", "x") finds 0, then 1, and gives "xx".
  for (size_t at = text.find(key); at != std::string::npos; at = text.find(key, at + value.size()))
    text.replace(at, key.size(), value);
  return text;
}

Coach& CoachOf(const Game& game) {
  if (!game.coach) game.coach = std::make_shared<Coach>();
  return *game.coach;
}

void OpenHistory(Game& game) { CoachOf(game).historyWanted = true; }

void UseHistory(Game& game) {
  Coach& c = CoachOf(game);
  // historyTried is set before the open, so a failed open is not tried again this session.
  if (!c.historyWanted || c.historyTried) return;
  c.historyTried = true;
  switch (c.history.open(game.files.workDir / kHistoryFile)) {
    case HistoryOpen::Opened:
    case HistoryOpen::Started:
      break;
    case HistoryOpen::SetAside:
      noticeSetAside(game);
      break;
    case HistoryOpen::Unavailable:
      ShowNotice(game, game.texts.get("coach.unavailable"));
      c.failureShown = true;
      break;
  }
  if (c.history.isOpen()) c.training = c.history.loadTraining();
  // ReloadCoachModel calls UseHistory again, which returns at once because historyTried is already
  // set.
  ReloadCoachModel(game);
  // Opening may have made the file, or set a damaged one aside.
  if (c.history.isOpen()) game.events.filesWritten(game);
}

void ReloadCoachModel(Game& game) {
  UseHistory(game);
  if (CoachOf(game).history.isOpen()) CoachOf(game).model = CoachOf(game).history.load();
}

void RecordFightKey(Game& game, char expected, char pressed, bool right) {
  NoteFightKey(game, right);
  CoachOf(game).fight.record(expected, pressed, right, game.timers.now());
}

void FinishFight(Game& game, FightOutcome outcome) {
  Coach& c = CoachOf(game);
  const GameState& st = game.state;
  FightRecord r = MakeFightRecord(c.fight);
  // This is wall-clock time, unlike the game time that FightKeys used for the keys.
  r.atMs = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
               .count();
  r.chapter = st.chapter;
  r.level = st.level;
  r.difficulty = st.difficultyFactor;
  r.outcome = outcome;
  noteEnemies(st, r);

  UseHistory(game);
  if (c.history.isOpen()) {
    // append may set a damaged file aside and start a new one; a changed aside name is how that
    // shows here.
    const auto asideBefore = c.history.setAsideName();
    if (c.history.append(r)) {
      if (c.history.setAsideName() != asideBefore) {
        // The old file went bad under us: the model is what the new one holds.
        noticeSetAside(game);
        ReloadCoachModel(game);
      } else {
        c.model.add(r);
      }
    } else {
      // A fight that could not be stored still counts for this session, and the notice appears
      // only once a session.
      c.model.add(r);
      if (!c.failureShown) ShowNotice(game, game.texts.get("coach.writeFailed"));
      c.failureShown = true;
    }
    game.events.filesWritten(game);
  } else {
    c.model.add(r);
  }

  // With training on, what the fight taught is how the trained letters went; five of them take
  // more than the panels' two small lines, so the panels grow to show them.
  if (c.fightTrained.empty())
    ShowFightTyping(game, FightLesson(game.texts, r));
  else
    ShowFightTyping(game, TrainingLesson(game.texts, r, c.fightTrained), true);
  // The keys are cleared only after the record is made and stored, so the next fight starts with
  // no keys.
  c.fight.clear();
  // The pace has moved: the suggestion is worked out now, between fights, so that the difficulty
  // panel opens at once.
  PlayerSuggestion(game);
}

std::string FightLesson(const TextCatalogue& texts, const FightRecord& fight) {
  std::string line;
  if (auto slowest = SlowestLetter(fight))
    line = FillIn(texts.get("coach.slowest"), "{letter}", std::string(1, *slowest));
  if (auto slip = MostFrequentSlip(fight)) {
    std::string part = FillIn(texts.get("coach.slip"), "{pressed}", keyName(texts, slip->pressed));
    part = FillIn(part, "{expected}", keyName(texts, slip->expected));
    line += (line.empty() ? "" : " · ") + part;
  }
  return line;
}

void SetLetterTraining(Game& game, const LetterTraining& training) {
  UseHistory(game);
  Coach& c = CoachOf(game);
  c.training = training;
  // A training that cannot be stored still holds for this session.
  if (c.history.isOpen() && c.history.saveTraining(training)) game.events.filesWritten(game);
}

std::string CurrentTrainedLetters(Game& game) {
  UseHistory(game);
  const Coach& c = CoachOf(game);
  return TrainedLetters(c.training, c.model);
}

std::string BeginFightTraining(Game& game) {
  const std::string trained = CurrentTrainedLetters(game);
  Coach& c = CoachOf(game);
  c.fightTrained = trained;
  c.draw = MakeTrainingDraw(trained);
  return trained;
}

const TrainingDraw* FightTrainingDraw(const Game& game) {
  // Reads the pointer directly rather than through CoachOf, so asking never creates a coach.
  const Coach* c = game.coach.get();
  return c && c->draw.active ? &c->draw : nullptr;
}

std::optional<Suggestion> PlayerSuggestion(const Game& game) {
  Coach& c = CoachOf(game);
  const std::optional<Pace> pace = PlayerPace(c.model);
  if (!pace) return std::nullopt;
  if (game.simulator) {
    // The reference fights are read once and kept for the rest of the session.
    if (!c.referenceFights)
      c.referenceFights = LoadReferenceFights(game.files.dataSubdir("coach") / kReferenceFightsFile);
    std::vector<SimulatedFight> ahead = FightsAhead(game, *c.referenceFights);
    if (!ahead.empty()) {
      std::vector<std::pair<int, int>> at;
      for (const SimulatedFight& f : ahead) at.emplace_back(f.chapter, f.cell);
      auto madeFor = [&](const auto& m) {
        return m && m->pace.wpm == pace->wpm && m->pace.accuracy == pace->accuracy && m->at == at;
      };
      // madeFor needs exactly the same wpm, accuracy and (chapter, cell) list; any difference
      // means a new plan.
      if (!madeFor(c.plan)) {
        if (!c.planInSlices) {
          c.plan = PlanMemo{*pace, at, PlanDifficulty(*game.simulator, ahead, *pace)};
        } else {
          // A pending planner for this same pace and these same fights is kept, so repeated calls
          // do not restart it. Until it finishes, the suggestion has an empty choice and planning
          // set.
          if (!madeFor(c.pending))
            c.pending.emplace(PendingPlan{*pace, at, DifficultyPlanner(std::move(ahead), *pace)});
          return Suggestion{{}, *pace, true, true};
        }
      }
      return Suggestion{c.plan->plan.choice, *pace, c.plan->plan.wins};
    }
  }
  // Without a simulator, or with no fights ahead, the choice comes from the model's formula.
  return Suggestion{*SuggestedDifficulty(c.model, game.state.abilities[5]), *pace, true};
}

void PlanInSlices(Game& game) { CoachOf(game).planInSlices = true; }

bool StepPlan(const Game& game) {
  Coach& c = CoachOf(game);
  if (!c.pending || !game.simulator) return false;
  if (c.pending->planner.step(*game.simulator)) return true;
  // Once step reports nothing left to play, the result becomes the memo, which PlayerSuggestion
  // then finds matching.
  c.plan = PlanMemo{c.pending->pace, std::move(c.pending->at), c.pending->planner.result()};
  c.pending.reset();
  return false;
}

bool PlanPending(const Game& game) { return CoachOf(game).pending.has_value(); }

std::optional<Suggestion> PlayerSuggestionNow(const Game& game) {
  std::optional<Suggestion> s = PlayerSuggestion(game);
  if (!s || !s->planning) return s;
  // Steps until the pending plan is done; the second call then returns the memo instead of
  // planning.
  while (StepPlan(game)) {
  }
  return PlayerSuggestion(game);
}

}  // namespace tq
