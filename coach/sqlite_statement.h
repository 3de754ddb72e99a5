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
  /// The same, from a string.
  SqliteStatement(sqlite3* db, const std::string& sql, unsigned flags = 0) : SqliteStatement(db, sql.c_str(), flags) {}
  /// Takes over `other`'s statement; `other` then holds nothing.
  SqliteStatement(SqliteStatement&& other) noexcept;
  /// Finalizes the statement held, then takes over `other`'s.
  SqliteStatement& operator=(SqliteStatement&& other) noexcept;
  SqliteStatement(const SqliteStatement&) = delete;
  SqliteStatement& operator=(const SqliteStatement&) = delete;
  /// Finalizes the statement.
  ~SqliteStatement();

  /// Whether a statement is held (its preparation succeeded).
  bool prepared() const { return stmt_ != nullptr; }
  /// The statement, for SQLite's own calls; null when none is held.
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
  /// A 64-bit integer parameter.
  void bindInt64(int index, int64_t value);
  /// A floating-point parameter.
  void bindDouble(int index, double value);
  /// Text SQLite copies (SQLITE_TRANSIENT): `text` need not outlive the statement's step.
  void bindText(int index, const std::string& text);
  /// Text that lives for the whole program, a literal (SQLITE_STATIC): not copied.
  void bindStaticText(int index, const char* text);

  /// Columns of the current row, numbered from 0.
  int columnInt(int index);
  /// A 64-bit integer column.
  int64_t columnInt64(int index);
  /// A floating-point column.
  double columnDouble(int index);
  /// The column's text as SQLite holds it, null for an SQL NULL.
  const unsigned char* columnText(int index);
  /// The column's text as a string, empty for an SQL NULL.
  std::string columnString(int index);

 private:
  sqlite3_stmt* stmt_ = nullptr;
};

}  // namespace tq
