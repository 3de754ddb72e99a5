#pragma once

#include <cstdint>
#include <string>

struct sqlite3;
struct sqlite3_stmt;

namespace tq {

/// One prepared SQLite statement that finalizes itself: when it goes out of scope, when another
/// is moved into it, or when `finalize()` is called, so that no return, early or not, leaks it.
/// A statement whose preparation failed holds nothing and `prepared()` is false; the caller
/// checks that before stepping, as SQLite's own calls would have it.
class SqliteStatement {
 public:
  SqliteStatement() = default;
  /// Prepares `sql` on `db`: sqlite3_prepare_v3 with `flags` (none: the same as sqlite3_prepare_v2).
  SqliteStatement(sqlite3* db, const char* sql, unsigned flags = 0);
  SqliteStatement(sqlite3* db, const std::string& sql, unsigned flags = 0) : SqliteStatement(db, sql.c_str(), flags) {}
  SqliteStatement(SqliteStatement&& other) noexcept;
  SqliteStatement& operator=(SqliteStatement&& other) noexcept;
  SqliteStatement(const SqliteStatement&) = delete;
  SqliteStatement& operator=(const SqliteStatement&) = delete;
  ~SqliteStatement();

  bool prepared() const { return stmt_ != nullptr; }
  sqlite3_stmt* handle() const { return stmt_; }
  /// Finalizes the statement now (before its connection is closed, say); it then holds nothing.
  void finalize();

  /// sqlite3_step's result code.
  int step();
  /// True when a step gave a row (SQLITE_ROW).
  bool stepRow();
  /// True when a step ran the statement to its end (SQLITE_DONE).
  bool stepDone();
  /// Makes the statement ready to run again with no bindings: sqlite3_reset, then
  /// sqlite3_clear_bindings.
  void reset();

  /// Parameters, numbered from 1.
  void bindInt(int index, int value);
  void bindInt64(int index, int64_t value);
  void bindDouble(int index, double value);
  /// Text SQLite copies (SQLITE_TRANSIENT): `text` need not outlive the statement's step.
  void bindText(int index, const std::string& text);
  /// Text that lives for the whole program, a literal (SQLITE_STATIC): not copied.
  void bindStaticText(int index, const char* text);

  /// Columns of the current row, numbered from 0.
  int columnInt(int index);
  int64_t columnInt64(int index);
  double columnDouble(int index);
  /// The column's text as SQLite holds it, null for an SQL NULL.
  const unsigned char* columnText(int index);
  /// The column's text as a string, empty for an SQL NULL.
  std::string columnString(int index);

 private:
  sqlite3_stmt* stmt_ = nullptr;
};

}  // namespace tq
