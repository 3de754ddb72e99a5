// The player's fight history on disk: kept across runs, one transaction a fight, and a damaged
// file set aside for a new one.
#include "coach/history.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <fstream>

namespace tq {

namespace fs = std::filesystem;

namespace {

// Each test gets its own folder, named by the process id and the test's name, so runs of different
// tests never share a history file; SetUp wipes and recreates it, and the table-driven tests below
// call SetUp again to give every case an empty folder.
struct HistoryTest : ::testing::Test {
  fs::path dir = fs::temp_directory_path() / ("tapquest-history-" + std::to_string(::getpid()) + "-" +
                                              ::testing::UnitTest::GetInstance()->current_test_info()->name());
  fs::path file = dir / kHistoryFile;
  void SetUp() override {
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  void TearDown() override { fs::remove_all(dir); }

  // What SQLite itself says of the file, through a connection of its own.
  std::string pragma(const char* sql) {
    // The connection is opened read-only, so checking the file cannot change it; if it fails to
    // open, prepare or return a row, the result stays empty and the expectation fails on the
    // comparison.
    sqlite3* db = nullptr;
    std::string result;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
      sqlite3_stmt* s = nullptr;
      if (sqlite3_prepare_v2(db, sql, -1, &s, nullptr) == SQLITE_OK && sqlite3_step(s) == SQLITE_ROW)
        result = reinterpret_cast<const char*>(sqlite3_column_text(s, 0));
      sqlite3_finalize(s);
    }
    sqlite3_close(db);
    return result;
  }
  // Gathers every file whose name holds ".damaged-", the mark a history file gets when it is moved
  // aside; the tests expect exactly one after a spoiled open.
  std::vector<fs::path> setAside() {
    std::vector<fs::path> found;
    for (const auto& e : fs::directory_iterator(dir))
      if (e.path().filename().string().find(".damaged-") != std::string::npos) found.push_back(e.path());
    return found;
  }
};

// Four keys: A as the first key with no letter expected, B right, D pressed for C, then C right. n
// shifts B's gap, atMs and the chapter (1 + n % 4), and makes every third fight lost: n = 6 gives
// chapter 3 and Lost.
FightRecord sampleFight(int n) {
  FightKeys k;
  k.record(0, 'A', true, 0);
  k.record('B', 'B', true, 200 + n);
  k.record('C', 'D', false, 400);
  k.record('C', 'C', true, 700);
  FightRecord f = MakeFightRecord(k);
  f.atMs = 1700000000000 + n;
  f.chapter = 1 + n % 4;
  f.level = 3;
  f.difficulty = 150;
  f.outcome = n % 3 ? FightOutcome::Won : FightOutcome::Lost;
  f.enemySpeed = 12;
  f.enemies = 2;
  return f;
}

}  // namespace

// The model summed in memory while appending must equal the one rebuilt from disk after reopening,
// letter by letter and slip by slip.
TEST_F(HistoryTest, KeepsEveryFightAcrossRuns) {
  CoachModel written;
  {
    History h;
    // A file that does not exist yet opens as Started; the same file reopened below opens as
    // Opened.
    ASSERT_EQ(h.open(file), HistoryOpen::Started);
    for (int n = 0; n < 25; ++n) {
      FightRecord f = sampleFight(n);
      ASSERT_TRUE(h.append(f));
      EXPECT_EQ(f.id, n + 1);
      written.add(f);
    }
  }
  History again;
  ASSERT_EQ(again.open(file), HistoryOpen::Opened);
  const CoachModel m = again.load();
  EXPECT_EQ(m.fights, 25);
  EXPECT_EQ(m.keys, written.keys);
  EXPECT_EQ(m.typedMs, written.typedMs);
  for (int i = 0; i < kCoachLetters; ++i) {
    EXPECT_EQ(m.letters[i].presses, written.letters[i].presses) << i;
    EXPECT_EQ(m.letters[i].totalMs, written.letters[i].totalMs) << i;
  }
  EXPECT_EQ(m.slips, written.slips);
  ASSERT_EQ(m.recent.size(), 25u);
  EXPECT_DOUBLE_EQ(m.recent.back().wpm, written.recent.back().wpm);

  FightRecord stored;
  // Id 7 is the seventh append, sampleFight(6), so 6 % 3 == 0 makes it lost and its only slip is D
  // pressed for C.
  ASSERT_TRUE(again.fight(7, stored));
  const FightRecord expected = sampleFight(6);
  EXPECT_EQ(stored.atMs, expected.atMs);
  EXPECT_EQ(stored.chapter, expected.chapter);
  EXPECT_EQ(stored.outcome, FightOutcome::Lost);
  EXPECT_EQ(stored.letters.size(), expected.letters.size());
  ASSERT_EQ(stored.slips.size(), 1u);
  EXPECT_EQ(stored.slips[0].expected, 'C');
  EXPECT_EQ(stored.slips[0].pressed, 'D');
  again.close();

  // Checked after close, through a separate connection: the file is intact, in WAL mode and
  // stamped with the schema version.
  EXPECT_EQ(pragma("PRAGMA integrity_check"), "ok");
  EXPECT_EQ(pragma("PRAGMA journal_mode"), "wal");
  EXPECT_EQ(pragma("PRAGMA user_version"), std::to_string(kHistorySchemaVersion));
}

// For every case the file is spoiled, and open must move it aside byte for byte, then start a new
// history that stores and loads one fight.
TEST_F(HistoryTest, ADamagedOrForeignFileIsSetAsideAndANewOneStarted) {
  struct Case {
    const char* what;
    std::function<void()> spoil;
  } cases[] = {
      {"garbage", [&] { std::ofstream(file, std::ios::binary) << std::string(5000, 'x'); }},
      {"a torn page",
       [&] {
         {
           History h;
           h.open(file);
           for (int n = 0; n < 200; ++n) {
             FightRecord f = sampleFight(n);
             h.append(f);
           }
         }
         // Opened for both reading and writing, so the bytes are overwritten in place without
         // truncating the file.
         std::fstream f(file, std::ios::in | std::ios::out | std::ios::binary);
         f.seekp(4096);  // the head of the second page: the fights table's root
         f << std::string(512, '\xff');
       }},
      {"another program's database",
       [&] {
         sqlite3* db = nullptr;
         sqlite3_open(file.c_str(), &db);
         sqlite3_exec(db, "CREATE TABLE notes (text TEXT)", nullptr, nullptr, nullptr);
         sqlite3_close(db);
       }},
      {"a later game's version",
       [&] {
         sqlite3* db = nullptr;
         sqlite3_open(file.c_str(), &db);
         // A user_version above the game's schema version marks the file as one this game must not
         // write to.
         sqlite3_exec(db, "CREATE TABLE fights (id INTEGER); PRAGMA user_version = 99", nullptr, nullptr, nullptr);
         sqlite3_close(db);
       }},
  };
  for (const Case& c : cases) {
    SetUp();
    c.spoil();
    // Taken before open so the set-aside file can be compared with what the player had.
    const auto before = fs::file_size(file);
    History h;
    ASSERT_EQ(h.open(file), HistoryOpen::SetAside) << c.what;
    ASSERT_EQ(setAside().size(), 1u) << c.what;
    EXPECT_EQ(setAside()[0], h.setAsideName()) << c.what;
    EXPECT_EQ(fs::file_size(h.setAsideName()), before) << c.what;  // the player's file is kept as it was
    FightRecord f = sampleFight(1);
    EXPECT_TRUE(h.append(f)) << c.what;
    EXPECT_EQ(h.load().fights, 1) << c.what;
    h.close();
    EXPECT_EQ(pragma("PRAGMA integrity_check"), "ok") << c.what;
  }
}

// The letter training lives in a table added beside version 1's: a file from before it opens
// (and gets the table), the training round-trips, and the version stays what older games accept.
TEST_F(HistoryTest, KeepsTheLetterTrainingInATableOfItsOwn) {
  struct Case {
    const char* what;
    bool fromBefore;          // the file was written before the training table existed
    LetterTraining training;  // what is stored, then read back after reopening
  } cases[] = {
      {"a file from before, nothing stored", true, {}},
      {"a file from before, then stored", true, {true, "QZX"}},
      {"switched off with marks kept", false, {false, "AJW"}},
      {"five letters", false, {true, "MNBQZ"}},
  };
  // Each case writes one fight to a new file, optionally drops the training table to imitate an
  // older file, reopens and expects training to read as off with no marks, stores the case's
  // training, then reopens once more and reads it back.
  for (const Case& c : cases) {
    SetUp();
    {
      History h;
      ASSERT_EQ(h.open(file), HistoryOpen::Started) << c.what;
      FightRecord f = sampleFight(0);
      ASSERT_TRUE(h.append(f)) << c.what;
    }
    if (c.fromBefore) {
      sqlite3* db = nullptr;
      sqlite3_open(file.c_str(), &db);
      ASSERT_EQ(sqlite3_exec(db, "DROP TABLE letter_training", nullptr, nullptr, nullptr), SQLITE_OK) << c.what;
      sqlite3_close(db);
    }
    {
      History h;
      ASSERT_EQ(h.open(file), HistoryOpen::Opened) << c.what;
      EXPECT_EQ(h.load().fights, 1) << c.what;
      const LetterTraining none = h.loadTraining();
      EXPECT_FALSE(none.on) << c.what;
      EXPECT_EQ(none.marked, "") << c.what;
      // A default training is never saved, so the first case checks that a recreated, untouched
      // table still reads as off with no marks.
      if (c.training.on || !c.training.marked.empty()) {
        EXPECT_TRUE(h.saveTraining(c.training)) << c.what;
      }
    }
    History h;
    ASSERT_EQ(h.open(file), HistoryOpen::Opened) << c.what;
    const LetterTraining read = h.loadTraining();
    EXPECT_EQ(read.on, c.training.on) << c.what;
    EXPECT_EQ(read.marked, c.training.marked) << c.what;
    h.close();
    // Adding the training table leaves user_version at 1, so older games still accept the file.
    EXPECT_EQ(pragma("PRAGMA user_version"), "1") << c.what;
    EXPECT_EQ(pragma("PRAGMA integrity_check"), "ok") << c.what;
  }
}

TEST_F(HistoryTest, AFolderThatCannotBeWrittenKeepsNoHistory) {
  History h;
  // The "missing" subfolder is never created, so no file can be made there; append then fails and
  // load gives an empty model.
  EXPECT_EQ(h.open(dir / "missing" / kHistoryFile), HistoryOpen::Unavailable);
  FightRecord f = sampleFight(0);
  EXPECT_FALSE(h.append(f));
  EXPECT_EQ(h.load().fights, 0);
}

}  // namespace tq

#include <sstream>

#include "coach/stats_export.h"

namespace tq {

TEST_F(HistoryTest, ExportsOneCsvRowPerFight) {
  History h;
  h.open(file);
  for (int n = 0; n < 3; ++n) {
    FightRecord f = sampleFight(n);
    h.append(f);
  }
  std::ostringstream csv;
  // Three fights give one header line and three data rows.
  ASSERT_TRUE(WriteHistoryCsv(h, csv));
  std::istringstream lines(csv.str());
  std::vector<std::string> rows;
  for (std::string line; std::getline(lines, line);) rows.push_back(line);
  ASSERT_EQ(rows.size(), 4u);
  // rfind from position 0 matches only at the start, so this checks that the header begins with
  // these columns.
  EXPECT_EQ(rows[0].rfind("fight,ended_utc,chapter,level,difficulty,outcome,keys,right_keys,speed_wpm,", 0), 0u);
  // Fight 1 of sampleFight(0): lost in chapter 1, 4 keys of which 3 right over 0.7 s.
  EXPECT_EQ(rows[1], "1,2023-11-14T22:13:20Z,1,3,150,lost,4,3,51.4,75.0,700,2,12.0");
  // Twelve commas means thirteen columns in every row, the header included.
  for (const std::string& row : rows) EXPECT_EQ(std::count(row.begin(), row.end(), ','), 12) << row;
}

}  // namespace tq
