#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "coach/coach_model.h"
#include "coach/fight_record.h"
#include "coach/letter_training.h"
#include "coach/sqlite_statement.h"

struct sqlite3;

namespace tq {

/// The file of the player's fight history in the game folder.
inline constexpr const char* kHistoryFile = "typing-history.sqlite";
/// The history's schema version (SQLite's user_version); older files are brought up to it.
constexpr int kHistorySchemaVersion = 1;

/// What opening the history found.
enum class HistoryOpen {
  Opened,      ///< an existing history, sound
  Started,     ///< no file yet: a new history
  SetAside,    ///< the file was damaged, unreadable or not ours: renamed aside, a new one started
  Unavailable  ///< no history can be kept here (the folder cannot be written); fights are not stored
};

/// The player's fight history: an SQLite database in WAL mode, one transaction per fight. It
/// belongs to the player, not to a save slot. Every failure is reported, never thrown.
class History {
 public:
  History() = default;
  History(const History&) = delete;
  History& operator=(const History&) = delete;
  /// Closes the database.
  ~History();

  /// Opens the history at `path`, creating it if missing. A damaged file is renamed aside
  /// (`setAsideName()` tells where) and a new history started.
  HistoryOpen open(const std::filesystem::path& path);
  /// Closes the database; the history is then not open.
  void close();
  /// Whether a database is open and fights are stored.
  bool isOpen() const { return db_ != nullptr; }
  /// The database file last opened.
  const std::filesystem::path& path() const { return path_; }
  /// Where the last damaged file was put; empty if none was.
  const std::filesystem::path& setAsideName() const { return setAside_; }

  /// Stores one fight with its letter and slip rows in one transaction; sets `fight.id`.
  /// A history found damaged while writing is set aside and the fight written to a new one.
  /// False when the fight could not be stored.
  bool append(FightRecord& fight);
  /// The model of everything stored. An empty model when the history is not open.
  CoachModel load();
  /// Calls `each` with every stored fight, oldest first (letters and slips left empty).
  bool forEachFight(const std::function<void(const FightRecord&)>& each);
  /// The fight with row `id`, with its letters and slips; false if there is none.
  bool fight(int64_t id, FightRecord& out);
  /// The player's letter training as stored; off with no letters when none is, or the history is
  /// not open. Stored letters that are not trainable are left out.
  LetterTraining loadTraining();
  /// Stores the player's letter training; false when it could not be.
  bool saveTraining(const LetterTraining& training);

 private:
  bool openFile(bool mayCreate);
  bool prepareStatements();
  void finalizeStatements();
  bool setAsideAndRestart();
  bool writeFight(FightRecord& fight);
  bool exec(const char* sql);

  sqlite3* db_ = nullptr;
  std::filesystem::path path_;
  std::filesystem::path setAside_;
  int lastError_ = 0;  ///< SQLite's code for the last failed write
  SqliteStatement insertFight_;
  SqliteStatement insertLetter_;
  SqliteStatement insertSlip_;
  SqliteStatement addLetterTotal_;
  SqliteStatement addSlipTotal_;
};

}  // namespace tq
