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

// Statements are reset and cleared by this guard whatever way a write leaves them.
struct Reset {
  sqlite3_stmt* s;
  ~Reset() {
    sqlite3_reset(s);
    sqlite3_clear_bindings(s);
  }
};

bool stepDone(sqlite3_stmt* s) { return sqlite3_step(s) == SQLITE_DONE; }

void bindText(sqlite3_stmt* s, int i, const std::string& text) {
  sqlite3_bind_text(s, i, text.c_str(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
}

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

FightRecord readFightRow(sqlite3_stmt* s) {
  FightRecord f;
  f.id = sqlite3_column_int64(s, 0);
  f.atMs = sqlite3_column_int64(s, 1);
  f.chapter = sqlite3_column_int(s, 2);
  f.level = sqlite3_column_int(s, 3);
  f.difficulty = sqlite3_column_int(s, 4);
  const unsigned char* outcome = sqlite3_column_text(s, 5);
  f.outcome =
      outcome && std::string(reinterpret_cast<const char*>(outcome)) == "lost" ? FightOutcome::Lost : FightOutcome::Won;
  f.keys = sqlite3_column_int(s, 6);
  f.rightKeys = sqlite3_column_int(s, 7);
  f.wpm = sqlite3_column_double(s, 8);
  f.accuracy = sqlite3_column_double(s, 9);
  f.durationMs = sqlite3_column_int64(s, 10);
  f.enemySpeed = sqlite3_column_double(s, 11);
  f.enemies = sqlite3_column_int(s, 12);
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

  // A file that is not a sound database fails here: a foreign file, a torn page, garbage.
  bool sound = false;
  sqlite3_stmt* check = nullptr;
  if (sqlite3_prepare_v2(db_, "PRAGMA quick_check", -1, &check, nullptr) == SQLITE_OK) {
    sound = sqlite3_step(check) == SQLITE_ROW &&
            std::string(reinterpret_cast<const char*>(sqlite3_column_text(check, 0))) == "ok";
  }
  sqlite3_finalize(check);
  if (!sound) {
    close();
    return false;
  }

  int version = -1, tables = -1;
  sqlite3_stmt* s = nullptr;
  if (sqlite3_prepare_v2(db_, "PRAGMA user_version", -1, &s, nullptr) == SQLITE_OK && sqlite3_step(s) == SQLITE_ROW)
    version = sqlite3_column_int(s, 0);
  sqlite3_finalize(s);
  s = nullptr;
  if (sqlite3_prepare_v2(db_, "SELECT count(*) FROM sqlite_schema", -1, &s, nullptr) == SQLITE_OK &&
      sqlite3_step(s) == SQLITE_ROW)
    tables = sqlite3_column_int(s, 0);
  sqlite3_finalize(s);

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
    sqlite3_stmt* mode = nullptr;
    ok = sqlite3_prepare_v2(db_, "PRAGMA journal_mode = WAL", -1, &mode, nullptr) == SQLITE_OK &&
         sqlite3_step(mode) == SQLITE_ROW &&
         std::string(reinterpret_cast<const char*>(sqlite3_column_text(mode, 0))) == "wal";
    sqlite3_finalize(mode);
  }
  ok = ok && exec("PRAGMA synchronous = NORMAL") && exec("PRAGMA foreign_keys = ON") && prepareStatements();
  if (!ok) close();
  return ok;
}

bool History::prepareStatements() {
  auto prep = [this](const char* sql, sqlite3_stmt*& s) {
    return sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, &s, nullptr) == SQLITE_OK;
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
  for (sqlite3_stmt** s : {&insertFight_, &insertLetter_, &insertSlip_, &addLetterTotal_, &addSlipTotal_}) {
    sqlite3_finalize(*s);
    *s = nullptr;
  }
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
    sqlite3_stmt* s = insertFight_;
    Reset r{s};
    sqlite3_bind_int64(s, 1, f.atMs);
    sqlite3_bind_int(s, 2, f.chapter);
    sqlite3_bind_int(s, 3, f.level);
    sqlite3_bind_int(s, 4, f.difficulty);
    sqlite3_bind_text(s, 5, f.outcome == FightOutcome::Won ? "won" : "lost", -1, SQLITE_STATIC);
    sqlite3_bind_int(s, 6, f.keys);
    sqlite3_bind_int(s, 7, f.rightKeys);
    sqlite3_bind_double(s, 8, f.wpm);
    sqlite3_bind_double(s, 9, f.accuracy);
    sqlite3_bind_int64(s, 10, f.durationMs);
    sqlite3_bind_double(s, 11, f.enemySpeed);
    sqlite3_bind_int(s, 12, f.enemies);
    ok = stepDone(s);
  }
  const int64_t id = sqlite3_last_insert_rowid(db_);
  for (const LetterRow& row : f.letters) {
    if (!ok) break;
    const std::string letter(1, row.letter);
    for (sqlite3_stmt* s : {insertLetter_, addLetterTotal_}) {
      Reset r{s};
      int i = 1;
      if (s == insertLetter_) sqlite3_bind_int64(s, i++, id);
      bindText(s, i++, letter);
      sqlite3_bind_int64(s, i++, row.tally.presses);
      sqlite3_bind_int64(s, i++, row.tally.slips);
      sqlite3_bind_int64(s, i++, row.tally.totalMs);
      sqlite3_bind_int64(s, i++, row.tally.timed);
      ok = ok && stepDone(s);
    }
  }
  for (const SlipRow& slip : f.slips) {
    if (!ok) break;
    for (sqlite3_stmt* s : {insertSlip_, addSlipTotal_}) {
      Reset r{s};
      int i = 1;
      if (s == insertSlip_) sqlite3_bind_int64(s, i++, id);
      bindText(s, i++, SlipSide(slip.expected));
      bindText(s, i++, SlipSide(slip.pressed));
      sqlite3_bind_int64(s, i++, slip.count);
      ok = ok && stepDone(s);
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
  sqlite3_stmt* s = nullptr;
  if (sqlite3_prepare_v2(db_,
                         "SELECT count(*), coalesce(sum(keys), 0), coalesce(sum(duration_ms), 0), "
                         "coalesce(max(speed_wpm), 0) FROM fights",
                         -1, &s, nullptr) == SQLITE_OK &&
      sqlite3_step(s) == SQLITE_ROW) {
    m.fights = sqlite3_column_int64(s, 0);
    m.keys = sqlite3_column_int64(s, 1);
    m.typedMs = sqlite3_column_int64(s, 2);
    m.bestWpm = sqlite3_column_double(s, 3);
  }
  sqlite3_finalize(s);
  s = nullptr;
  if (sqlite3_prepare_v2(db_, "SELECT letter, presses, slips, total_ms, timed FROM letter_totals", -1, &s, nullptr) ==
      SQLITE_OK) {
    while (sqlite3_step(s) == SQLITE_ROW) {
      const int i = CoachLetterIndex(sideOf(sqlite3_column_text(s, 0)));
      if (i < 0) continue;
      m.letters[i] = {sqlite3_column_int64(s, 1), sqlite3_column_int64(s, 2), sqlite3_column_int64(s, 3),
                      sqlite3_column_int64(s, 4)};
    }
  }
  sqlite3_finalize(s);
  s = nullptr;
  if (sqlite3_prepare_v2(db_, "SELECT expected, pressed, count FROM slip_totals", -1, &s, nullptr) == SQLITE_OK) {
    while (sqlite3_step(s) == SQLITE_ROW)
      m.slips[{sideOf(sqlite3_column_text(s, 0)), sideOf(sqlite3_column_text(s, 1))}] = sqlite3_column_int64(s, 2);
  }
  sqlite3_finalize(s);
  s = nullptr;
  if (sqlite3_prepare_v2(db_,
                         "SELECT speed_wpm, accuracy, enemy_speed, enemies, keys FROM fights ORDER BY id DESC LIMIT ?",
                         -1, &s, nullptr) == SQLITE_OK) {
    sqlite3_bind_int64(s, 1, static_cast<sqlite3_int64>(kRecentFights));
    while (sqlite3_step(s) == SQLITE_ROW)
      m.recent.push_front({sqlite3_column_double(s, 0), sqlite3_column_double(s, 1), sqlite3_column_double(s, 2),
                           sqlite3_column_int(s, 3), sqlite3_column_int(s, 4)});
  }
  sqlite3_finalize(s);
  return m;
}

bool History::forEachFight(const std::function<void(const FightRecord&)>& each) {
  if (!db_) return false;
  sqlite3_stmt* s = nullptr;
  const std::string sql = std::string("SELECT ") + kFightColumns + " FROM fights ORDER BY id";
  if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &s, nullptr) != SQLITE_OK) return false;
  int rc = SQLITE_ROW;
  while ((rc = sqlite3_step(s)) == SQLITE_ROW) each(readFightRow(s));
  sqlite3_finalize(s);
  return rc == SQLITE_DONE;
}

bool History::fight(int64_t id, FightRecord& out) {
  if (!db_) return false;
  sqlite3_stmt* s = nullptr;
  const std::string sql = std::string("SELECT ") + kFightColumns + " FROM fights WHERE id = ?";
  bool found = false;
  if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &s, nullptr) == SQLITE_OK) {
    sqlite3_bind_int64(s, 1, id);
    if (sqlite3_step(s) == SQLITE_ROW) {
      out = readFightRow(s);
      found = true;
    }
  }
  sqlite3_finalize(s);
  if (!found) return false;
  s = nullptr;
  if (sqlite3_prepare_v2(db_,
                         "SELECT letter, presses, slips, total_ms, timed FROM fight_letters WHERE fight_id = ? "
                         "ORDER BY letter",
                         -1, &s, nullptr) == SQLITE_OK) {
    sqlite3_bind_int64(s, 1, id);
    while (sqlite3_step(s) == SQLITE_ROW)
      out.letters.push_back({sideOf(sqlite3_column_text(s, 0)),
                             {sqlite3_column_int64(s, 1), sqlite3_column_int64(s, 2), sqlite3_column_int64(s, 3),
                              sqlite3_column_int64(s, 4)}});
  }
  sqlite3_finalize(s);
  s = nullptr;
  if (sqlite3_prepare_v2(db_, "SELECT expected, pressed, count FROM fight_slips WHERE fight_id = ?", -1, &s, nullptr) ==
      SQLITE_OK) {
    sqlite3_bind_int64(s, 1, id);
    while (sqlite3_step(s) == SQLITE_ROW)
      out.slips.push_back(
          {sideOf(sqlite3_column_text(s, 0)), sideOf(sqlite3_column_text(s, 1)), sqlite3_column_int64(s, 2)});
  }
  sqlite3_finalize(s);
  return true;
}

}  // namespace tq
