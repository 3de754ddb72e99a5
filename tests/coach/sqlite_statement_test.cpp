// The statement wrapper finalizes whatever way its scope is left, and the history leaves no
// statement open behind it even when a reader's callback throws.
#include "coach/sqlite_statement.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <filesystem>
#include <stdexcept>

#include "coach/fight_keys.h"
#include "coach/history.h"

namespace tq {

namespace fs = std::filesystem;

namespace {

struct MemoryDb {
  sqlite3* db = nullptr;
  MemoryDb() { sqlite3_open(":memory:", &db); }
  ~MemoryDb() { sqlite3_close(db); }
  int open() const {  // statements not yet finalized on the connection
    int n = 0;
    for (sqlite3_stmt* s = sqlite3_next_stmt(db, nullptr); s; s = sqlite3_next_stmt(db, s)) ++n;
    return n;
  }
};

}  // namespace

TEST(SqliteStatement, FinalizesWhenItsScopeIsLeftOrItIsReplaced) {
  MemoryDb m;
  ASSERT_EQ(sqlite3_exec(m.db, "CREATE TABLE t (n INTEGER, s TEXT)", nullptr, nullptr, nullptr), SQLITE_OK);
  {
    SqliteStatement s(m.db, "INSERT INTO t VALUES (?, ?)");
    ASSERT_TRUE(s.prepared());
    EXPECT_EQ(m.open(), 1);
    for (int n = 1; n <= 3; ++n) {
      s.bindInt(1, n);
      s.bindText(2, std::string(static_cast<size_t>(n), 'x'));
      EXPECT_TRUE(s.stepDone());
      s.reset();
    }
    // Reset clears the bindings: an unbound parameter is NULL.
    EXPECT_TRUE(s.stepDone());
  }
  EXPECT_EQ(m.open(), 0);

  SqliteStatement sum(m.db, "SELECT count(*), sum(n), max(length(s)), count(s) FROM t");
  ASSERT_TRUE(sum.prepared() && sum.stepRow());
  EXPECT_EQ(sum.columnInt(0), 4);
  EXPECT_EQ(sum.columnInt64(1), 6);
  EXPECT_EQ(sum.columnInt(2), 3);
  EXPECT_EQ(sum.columnInt(3), 3);
  EXPECT_FALSE(sum.stepRow());

  // Moving hands the statement over; assigning over one finalizes what it held.
  SqliteStatement moved(std::move(sum));
  EXPECT_FALSE(sum.prepared());
  EXPECT_TRUE(moved.prepared());
  EXPECT_EQ(m.open(), 1);
  moved = SqliteStatement(m.db, "SELECT s FROM t WHERE n IS NULL");
  EXPECT_EQ(m.open(), 1);
  ASSERT_TRUE(moved.stepRow());
  EXPECT_EQ(moved.columnText(0), nullptr);
  EXPECT_EQ(moved.columnString(0), "");
  moved.finalize();
  EXPECT_EQ(m.open(), 0);

  // A statement that does not prepare holds nothing.
  SqliteStatement broken(m.db, "SELECT FROM nowhere");
  EXPECT_FALSE(broken.prepared());
  EXPECT_EQ(m.open(), 0);
}

TEST(SqliteStatement, AHistoryReaderThatThrowsLeavesNoStatementOpen) {
  const fs::path dir = fs::temp_directory_path() / ("tapquest-statement-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  const fs::path file = dir / kHistoryFile;
  {
    History h;
    ASSERT_EQ(h.open(file), HistoryOpen::Started);
    for (int n = 0; n < 3; ++n) {
      FightKeys k;
      k.record('A', 'A', true, 100);
      FightRecord f = MakeFightRecord(k);
      ASSERT_TRUE(h.append(f));
    }
    EXPECT_THROW(h.forEachFight([](const FightRecord&) { throw std::runtime_error("reader gave up"); }),
                 std::runtime_error);
    // The reading statement was finalized as the exception left it: the history still writes,
    // and closing really closes the file (the last connection to go removes the WAL log).
    FightRecord f = MakeFightRecord(FightKeys{});
    EXPECT_TRUE(h.append(f));
    h.close();
  }
  fs::path wal = file;
  wal += "-wal";
  EXPECT_FALSE(fs::exists(wal));
  fs::remove_all(dir);
}

}  // namespace tq
