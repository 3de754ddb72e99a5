#include "coach/history.h"

#include <sqlite3.h>

#include <ctime>
#include <system_error>

namespace tq {

namespace fs = std::filesystem;

namespace {

// Version 1: the fights, their letter and slip rows, and running totals of both, so that the
// model of ten thousand fights is read without adding them all up again.
constexpr const char* kSchemaV1 = R"sql(
CREATE TABLE fights (
  id INTEGER PRIMARY KEY,
  at_ms INTEGER NOT NULL,
  chapter INTEGER NOT NULL,
  level INTEGER NOT NULL,
  difficulty INTEGER NOT NULL,
  outcome TEXT NOT NULL CHECK (outcome IN ('won', 'lost')),
  keys INTEGER NOT NULL,
  right_keys INTEGER NOT NULL,
  speed_wpm REAL NOT NULL,
  accuracy REAL NOT NULL,
  duration_ms INTEGER NOT NULL,
    enemy_speed REAL NOT NULL,
  enemies INTEGER NOT NULL
);
CREATE TABLE fight_letters (
  fight_id INTEGER NOT NULL REFERENCES fights(id),
  letter TEXT NOT NULL,
  presses INTEGER NOT NULL,
  slips INTEGER NOT NULL,
  total_ms INTEGER NOT NULL,
  timed INTEGER NOT NULL,
  PRIMARY KEY (fight_id, letter)
) WITHOUT ROWID;
CREATE TABLE fight_slips (
  fight_id INTEGER NOT NULL REFERENCES fights(id),
  expected TEXT NOT NULL,
  pressed TEXT NOT NULL,
  count INTEGER NOT NULL,
  PRIMARY KEY (fight_id, expected, pressed)
) WITHOUT ROWID;
CREATE TABLE letter_totals (
  letter TEXT PRIMARY KEY,
  presses INTEGER NOT NULL,
  slips INTEGER NOT NULL,
  total_ms INTEGER NOT NULL,
  timed INTEGER NOT NULL
) WITHOUT ROWID;
CREATE TABLE slip_totals (
  expected TEXT NOT NULL,
  pressed TEXT NOT NULL,
  count INTEGER NOT NULL,
  PRIMARY KEY (expected, pressed)
) WITHOUT ROWID;
PRAGMA user_version = 1;
)sql";

// The player's letter training: one row, added beside version 1's tables. A table of its own
// leaves the version alone, so a game that does not know it still opens the file.
constexpr const char* kTrainingTable = R"sql(
CREATE TABLE IF NOT EXISTS letter_training (
  id INTEGER PRIMARY KEY CHECK (id = 1),
  enabled INTEGER NOT NULL,
  letters TEXT NOT NULL
);
)sql";

// Statements are reset and cleared by this guard whatever way a write leaves them.
struct Reset {
  SqliteStatement& s;
  ~Reset() { s.reset(); }
};

char sideOf(const unsigned char* text) { return text && text[0] ? static_cast<char>(text[0]) : '\0'; }

// "typing-history.sqlite.damaged-20240131-142233", with a counter if that is taken too.
fs::path asideName(const fs::path& path) {
  char stamp[32];
  const std::time_t now = std::time(nullptr);
  std::tm tm{};
  localtime_r(&now, &tm);
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &tm);
  fs::path base = path;
  base += std::string(".damaged-") + stamp;
  fs::path name = base;
  std::error_code ec;
  for (int n = 2; fs::exists(name, ec); ++n) {
    name = base;
    name += "-" + std::to_string(n);
  }
  return name;
}

FightRecord readFightRow(SqliteStatement& s) {
  FightRecord f;
  f.id = s.columnInt64(0);
  f.atMs = s.columnInt64(1);
  f.chapter = s.columnInt(2);
  f.level = s.columnInt(3);
  f.difficulty = s.columnInt(4);
  f.outcome = s.columnString(5) == "lost" ? FightOutcome::Lost : FightOutcome::Won;
  f.keys = s.columnInt(6);
  f.rightKeys = s.columnInt(7);
  f.wpm = s.columnDouble(8);
  f.accuracy = s.columnDouble(9);
  f.durationMs = s.columnInt64(10);
  f.enemySpeed = s.columnDouble(11);
  f.enemies = s.columnInt(12);
  return f;
}

constexpr const char* kFightColumns =
    "id, at_ms, chapter, level, difficulty, outcome, keys, right_keys, speed_wpm, accuracy, duration_ms, enemy_speed, "
    "enemies";

}  // namespace

History::~History() { close(); }

void History::close() {
  finalizeStatements();
  if (db_) sqlite3_close(db_);
  db_ = nullptr;
}

bool History::exec(const char* sql) { return db_ && sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }

HistoryOpen History::open(const fs::path& path) {
  close();
  path_ = path;
  setAside_.clear();
  std::error_code ec;
  if (!fs::exists(path, ec)) return openFile(true) ? HistoryOpen::Started : HistoryOpen::Unavailable;
  if (openFile(false)) return HistoryOpen::Opened;
  return setAsideAndRestart() ? HistoryOpen::SetAside : HistoryOpen::Unavailable;
}

bool History::openFile(bool mayCreate) {
  close();
  const int flags = SQLITE_OPEN_READWRITE | (mayCreate ? SQLITE_OPEN_CREATE : 0);
  if (sqlite3_open_v2(path_.c_str(), &db_, flags, nullptr) != SQLITE_OK) {
    close();
    return false;
  }
  // Another game on the same folder may be writing a fight; waiting longer than this for it
  // would be felt, so such a write is given up instead.
  sqlite3_busy_timeout(db_, 200);
  // A fight's write and the model's read touch a few pages; without a bound the check below would
  // keep up to 2 MB of a long history's pages in memory for the rest of the session.
  sqlite3_exec(db_, "PRAGMA cache_size = -256", nullptr, nullptr, nullptr);

  // A file that is not a sound database fails here: a foreign file, a torn page, garbage. (Each
  // statement below lives in a block of its own: finalized before the file is closed or written.)
  bool sound = false;
  {
    SqliteStatement check(db_, "PRAGMA quick_check");
    sound = check.prepared() && check.stepRow() && check.columnString(0) == "ok";
  }
  if (!sound) {
    close();
    return false;
  }

  int version = -1, tables = -1;
  {
    SqliteStatement s(db_, "PRAGMA user_version");
    if (s.prepared() && s.stepRow()) version = s.columnInt(0);
  }
  {
    SqliteStatement s(db_, "SELECT count(*) FROM sqlite_schema");
    if (s.prepared() && s.stepRow()) tables = s.columnInt(0);
  }

  bool ok = false;
  if (version == 0 && tables == 0) {
    // A new file: lay out the current schema in one go.
    ok = exec("BEGIN IMMEDIATE") && exec(kSchemaV1) && exec("COMMIT");
    if (!ok) exec("ROLLBACK");
  } else {
    // A database with tables but no version is someone else's; a newer version is a later
    // game's, whose rows this one cannot be trusted to write.
    ok = version >= 1 && version <= kHistorySchemaVersion;
  }
  // WAL: a fight's commit appends to the log without waiting for the disk to sync the file.
  if (ok) {
    SqliteStatement mode(db_, "PRAGMA journal_mode = WAL");
    ok = mode.prepared() && mode.stepRow() && mode.columnString(0) == "wal";
  }
  ok = ok && exec("PRAGMA synchronous = NORMAL") && exec("PRAGMA foreign_keys = ON") && exec(kTrainingTable) &&
       prepareStatements();
  if (!ok) close();
  return ok;
}

bool History::prepareStatements() {
  auto prep = [this](const char* sql, SqliteStatement& s) {
    s = SqliteStatement(db_, sql, SQLITE_PREPARE_PERSISTENT);
    return s.prepared();
  };
  return prep(
             "INSERT INTO fights (at_ms, chapter, level, difficulty, outcome, keys, right_keys, speed_wpm, accuracy, "
             "duration_ms, enemy_speed, enemies) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
             insertFight_) &&
         prep("INSERT INTO fight_letters VALUES (?, ?, ?, ?, ?, ?)", insertLetter_) &&
         prep("INSERT INTO fight_slips VALUES (?, ?, ?, ?)", insertSlip_) &&
         prep(
             "INSERT INTO letter_totals VALUES (?, ?, ?, ?, ?) ON CONFLICT (letter) DO UPDATE SET "
             "presses = presses + excluded.presses, slips = slips + excluded.slips, "
             "total_ms = total_ms + excluded.total_ms, timed = timed + excluded.timed",
             addLetterTotal_) &&
         prep(
             "INSERT INTO slip_totals VALUES (?, ?, ?) ON CONFLICT (expected, pressed) DO UPDATE SET "
             "count = count + excluded.count",
             addSlipTotal_);
}

void History::finalizeStatements() {
  for (SqliteStatement* s : {&insertFight_, &insertLetter_, &insertSlip_, &addLetterTotal_, &addSlipTotal_})
    s->finalize();
}

bool History::setAsideAndRestart() {
  close();
  std::error_code ec;
  const fs::path aside = asideName(path_);
  fs::rename(path_, aside, ec);
  if (ec) return false;
  setAside_ = aside;
  // The log and the shared-memory index belong to the old file; a new file must not read them.
  for (const char* suffix : {"-wal", "-shm", "-journal"}) {
    fs::path from = path_, to = aside;
    from += suffix;
    to += suffix;
    if (fs::exists(from, ec)) fs::rename(from, to, ec);
  }
  return openFile(true);
}

bool History::append(FightRecord& fight) {
  if (!db_) return false;
  if (writeFight(fight)) return true;
  const int code = lastError_ & 0xff;
  if (code != SQLITE_CORRUPT && code != SQLITE_NOTADB) return false;
  return setAsideAndRestart() && writeFight(fight);
}

bool History::writeFight(FightRecord& f) {
  if (!exec("BEGIN IMMEDIATE")) {
    lastError_ = sqlite3_errcode(db_);
    return false;
  }
  bool ok = true;
  {
    SqliteStatement& s = insertFight_;
    Reset r{s};
    s.bindInt64(1, f.atMs);
    s.bindInt(2, f.chapter);
    s.bindInt(3, f.level);
    s.bindInt(4, f.difficulty);
    s.bindStaticText(5, f.outcome == FightOutcome::Won ? "won" : "lost");
    s.bindInt(6, f.keys);
    s.bindInt(7, f.rightKeys);
    s.bindDouble(8, f.wpm);
    s.bindDouble(9, f.accuracy);
    s.bindInt64(10, f.durationMs);
    s.bindDouble(11, f.enemySpeed);
    s.bindInt(12, f.enemies);
    ok = s.stepDone();
  }
  const int64_t id = sqlite3_last_insert_rowid(db_);
  for (const LetterRow& row : f.letters) {
    if (!ok) break;
    const std::string letter(1, row.letter);
    for (SqliteStatement* s : {&insertLetter_, &addLetterTotal_}) {
      Reset r{*s};
      int i = 1;
      if (s == &insertLetter_) s->bindInt64(i++, id);
      s->bindText(i++, letter);
      s->bindInt64(i++, row.tally.presses);
      s->bindInt64(i++, row.tally.slips);
      s->bindInt64(i++, row.tally.totalMs);
      s->bindInt64(i++, row.tally.timed);
      ok = ok && s->stepDone();
    }
  }
  for (const SlipRow& slip : f.slips) {
    if (!ok) break;
    for (SqliteStatement* s : {&insertSlip_, &addSlipTotal_}) {
      Reset r{*s};
      int i = 1;
      if (s == &insertSlip_) s->bindInt64(i++, id);
      s->bindText(i++, SlipSide(slip.expected));
      s->bindText(i++, SlipSide(slip.pressed));
      s->bindInt64(i++, slip.count);
      ok = ok && s->stepDone();
    }
  }
  if (ok && exec("COMMIT")) {
    f.id = id;
    return true;
  }
  // Keep the error of the failed step for append() to judge; the rollback must not replace it.
  lastError_ = sqlite3_errcode(db_);
  sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
  return false;
}

CoachModel History::load() {
  CoachModel m;
  if (!db_) return m;
  {
    SqliteStatement s(db_,
                      "SELECT count(*), coalesce(sum(keys), 0), coalesce(sum(duration_ms), 0), "
                      "coalesce(max(speed_wpm), 0) FROM fights");
    if (s.prepared() && s.stepRow()) {
      m.fights = s.columnInt64(0);
      m.keys = s.columnInt64(1);
      m.typedMs = s.columnInt64(2);
      m.bestWpm = s.columnDouble(3);
    }
  }
  {
    SqliteStatement s(db_, "SELECT letter, presses, slips, total_ms, timed FROM letter_totals");
    if (s.prepared()) {
      while (s.stepRow()) {
        const int i = CoachLetterIndex(sideOf(s.columnText(0)));
        if (i < 0) continue;
        m.letters[i] = {s.columnInt64(1), s.columnInt64(2), s.columnInt64(3), s.columnInt64(4)};
      }
    }
  }
  {
    SqliteStatement s(db_, "SELECT expected, pressed, count FROM slip_totals");
    if (s.prepared()) {
      while (s.stepRow()) m.slips[{sideOf(s.columnText(0)), sideOf(s.columnText(1))}] = s.columnInt64(2);
    }
  }
  {
    SqliteStatement s(db_,
                      "SELECT speed_wpm, accuracy, enemy_speed, enemies, keys FROM fights ORDER BY id DESC LIMIT ?");
    if (s.prepared()) {
      s.bindInt64(1, static_cast<int64_t>(kRecentFights));
      while (s.stepRow())
        m.recent.push_front({s.columnDouble(0), s.columnDouble(1), s.columnDouble(2), s.columnInt(3), s.columnInt(4)});
    }
  }
  return m;
}

bool History::forEachFight(const std::function<void(const FightRecord&)>& each) {
  if (!db_) return false;
  const std::string sql = std::string("SELECT ") + kFightColumns + " FROM fights ORDER BY id";
  SqliteStatement s(db_, sql);
  if (!s.prepared()) return false;
  int rc = SQLITE_ROW;
  while ((rc = s.step()) == SQLITE_ROW) each(readFightRow(s));
  return rc == SQLITE_DONE;
}

bool History::fight(int64_t id, FightRecord& out) {
  if (!db_) return false;
  {
    const std::string sql = std::string("SELECT ") + kFightColumns + " FROM fights WHERE id = ?";
    SqliteStatement s(db_, sql);
    if (!s.prepared()) return false;
    s.bindInt64(1, id);
    if (!s.stepRow()) return false;
    out = readFightRow(s);
  }
  {
    SqliteStatement s(db_,
                      "SELECT letter, presses, slips, total_ms, timed FROM fight_letters WHERE fight_id = ? "
                      "ORDER BY letter");
    if (s.prepared()) {
      s.bindInt64(1, id);
      while (s.stepRow())
        out.letters.push_back(
            {sideOf(s.columnText(0)), {s.columnInt64(1), s.columnInt64(2), s.columnInt64(3), s.columnInt64(4)}});
    }
  }
  {
    SqliteStatement s(db_, "SELECT expected, pressed, count FROM fight_slips WHERE fight_id = ?");
    if (s.prepared()) {
      s.bindInt64(1, id);
      while (s.stepRow()) out.slips.push_back({sideOf(s.columnText(0)), sideOf(s.columnText(1)), s.columnInt64(2)});
    }
  }
  return true;
}

LetterTraining History::loadTraining() {
  LetterTraining t;
  if (!db_) return t;
  SqliteStatement s(db_, "SELECT enabled, letters FROM letter_training WHERE id = 1");
  if (!s.prepared() || !s.stepRow()) return t;
  t.on = s.columnInt(0) != 0;
  for (char c : s.columnString(1))
    if (t.marked.find(c) == std::string::npos) ToggleMarkedLetter(t, c);
  return t;
}

bool History::saveTraining(const LetterTraining& training) {
  if (!db_) return false;
  SqliteStatement s(db_,
                    "INSERT INTO letter_training VALUES (1, ?, ?) ON CONFLICT (id) DO UPDATE SET "
                    "enabled = excluded.enabled, letters = excluded.letters");
  if (!s.prepared()) return false;
  s.bindInt(1, training.on ? 1 : 0);
  s.bindText(2, training.marked);
  return s.stepDone();
}

}  // namespace tq
