#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "core/saved_fields.h"

namespace tq {

struct Game;
struct Element;

/// How the autoplay player types.
struct BotConfig {
  double wpm = 60;                          ///< words per minute, five keys a word
  double accuracy = 0.95;                   ///< share of keys typed right; a wrong key is then corrected
  uint64_t seed = 1;                        ///< the player's own randomness (mistakes), apart from the game's
  int64_t timeLimitMs = 6LL * 3600 * 1000;  ///< virtual time after which the bot gives up
  int maxRetriesPerFight = 60;              ///< lost fights of one encounter before giving up
  bool trustCoach = false;                  ///< saves as each chapter begins and takes the suggested difficulty
  std::function<void()> afterInput;         ///< called after every key, click and drag (soak checks)
};

/// What happened in one chapter.
struct ChapterReport {
  int chapter = 0;     ///< the chapter, 1..4
  int64_t timeMs = 0;  ///< virtual time spent in the chapter
  int level = 0;       ///< level at the chapter's end
  int fights = 0;      ///< fights won
  int deaths = 0;      ///< fights lost
  int retries = 0;     ///< lost fights taken again
};

/// The hero as a fight found him: for tables of how hard each fixed fight is (the report only).
struct FightSnapshot {
  SavedFields hero;                   ///< the hero's saved values: chapter, level, attributes, equipment, ...
  int cell = 0;                       ///< the cell of the encounter
  std::array<bool, 4> spellUsable{};  ///< the spells castable (follows the abilities)
};

/// The end of an autoplay run.
struct BotReport {
  bool finished = false;                ///< the ending was reached
  std::string stoppedBecause;           ///< why the bot stopped, when it did not finish
  int64_t totalMs = 0;                  ///< virtual time from the first action
  int keys = 0;                         ///< keys pressed in fights
  std::vector<ChapterReport> chapters;  ///< one report per chapter played, in order
  std::vector<FightSnapshot> fights;    ///< the hero at the start of every fight
  /// The report as one JSON object, as `autoplay` prints it.
  std::string json() const;
};

/// A player for the whole story that uses only what a player sees and does: it reads the screen
/// (panels, captions, letter cells, bars, the uncovered map and the hero's sprite) and answers
/// with keys, clicks, drags and text, on the game's virtual clock.
class Autoplay {
 public:
  /// A player for `game` that types as `config` says.
  Autoplay(Game& game, BotConfig config);

  /// Plays from the current screen (normally the start menu) to the ending.
  BotReport playToEnd();
  /// Plays one fight that is already on screen to its end (won or lost); returns true if won.
  bool playFight();
  /// One decision and its input; false once the ending is shown or the bot has given up.
  bool step();

  /// What the run has done so far.
  const BotReport& report() const { return report_; }

 private:
  // Panels outside the map.
  bool handlePanels();
  void createHero();
  void spendLevelUp();
  void chooseAbility();
  void shop();
  // Fights.
  void fightKey();
  int chooseAction();
  int typedCount(int action) const;
  int shownLength(int action) const;
  char nextLetter(int action) const;
  // Map.
  void walk();
  int heroCell() const;
  bool seen(int cell) const;
  int shownCode(int cell) const;
  bool walkable(int code) const;
  std::vector<int> pathTo(int from, const std::set<int>& goals, bool throughMonsters,
                          const std::set<int>& avoid = {}) const;
  void stepToward(int from, int to);

  // Input, with the typist's timing.
  void wait(int64_t ms);
  void key(int code);
  void click(const std::string& name);
  int64_t keyGap() const;
  int64_t now() const;
  void noteChapter();

  Game& game_;
  BotConfig cfg_;
  std::mt19937_64 rng_;
  BotReport report_;
  int64_t chapterStart_ = 0;
  int chapterSeen_ = 0;
  int retriesHere_ = 0;
  bool wasInFight_ = false;
  void noteFightStart();
  // A player who trusts the coach: a save at each chapter's start, the suggestion taken then and
  // after loading that save when a fight is lost twice.
  void takeCoachsAdvice();
  bool loadChapterSave();
  bool adviceDue_ = false;            ///< the suggestion is to be taken at the next free moment on the map
  bool saveDue_ = false;              ///< the chapter's save is to be made then
  bool saved_ = false;                ///< the chapter's save exists
  std::map<int, int> talkedAtLevel_;  ///< character cell -> level when last talked to
  std::set<int> formerPeople_;        ///< cells where the bot has talked to someone
  std::map<int, int64_t> lastBarWidth_;
  int stuckSteps_ = 0;
  int lastCell_ = -1;
};

}  // namespace tq
