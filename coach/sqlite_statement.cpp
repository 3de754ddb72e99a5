/*
 * Thin owner of one sqlite3_stmt. The constructor prepares the statement and leaves it null on
 * failure. Moves hand the handle over, and finalize runs on destruction or reassignment. Step,
 * bind and column calls pass straight to SQLite on the held handle.
 */
#include "coach/sqlite_statement.h"

#include <sqlite3.h>

#include <utility>

namespace tq {

SqliteStatement::SqliteStatement(sqlite3* db, const char* sql, unsigned flags) {
  // Finalizing after a failed prepare makes sure stmt_ is null, so prepared() reports the failure.
  if (sqlite3_prepare_v3(db, sql, -1, flags, &stmt_, nullptr) != SQLITE_OK) finalize();
}

SqliteStatement::SqliteStatement(SqliteStatement&& other) noexcept : stmt_(std::exchange(other.stmt_, nullptr)) {}

SqliteStatement& SqliteStatement::operator=(SqliteStatement&& other) noexcept {
  // Without this check, self-move would finalize the statement and then take back a null.
  if (this != &other) {
    finalize();
    stmt_ = std::exchange(other.stmt_, nullptr);
  }
  return *this;
}

SqliteStatement::~SqliteStatement() { finalize(); }

void SqliteStatement::finalize() {
  sqlite3_finalize(stmt_);  // a no-op on null
  stmt_ = nullptr;
}

int SqliteStatement::step() { return sqlite3_step(stmt_); }
bool SqliteStatement::stepRow() { return step() == SQLITE_ROW; }
bool SqliteStatement::stepDone() { return step() == SQLITE_DONE; }

void SqliteStatement::reset() {
  // Resetting alone keeps old bindings, so parameters are also cleared and none carry into the
  // next run.
  sqlite3_reset(stmt_);
  sqlite3_clear_bindings(stmt_);
}

void SqliteStatement::bindInt(int index, int value) { sqlite3_bind_int(stmt_, index, value); }
void SqliteStatement::bindInt64(int index, int64_t value) { sqlite3_bind_int64(stmt_, index, value); }
void SqliteStatement::bindDouble(int index, double value) { sqlite3_bind_double(stmt_, index, value); }
void SqliteStatement::bindText(int index, const std::string& text) {
  // The explicit byte length binds the whole string, and SQLite copies it before returning.
  sqlite3_bind_text(stmt_, index, text.c_str(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
}
void SqliteStatement::bindStaticText(int index, const char* text) {
  sqlite3_bind_text(stmt_, index, text, -1, SQLITE_STATIC);
}

int SqliteStatement::columnInt(int index) { return sqlite3_column_int(stmt_, index); }
int64_t SqliteStatement::columnInt64(int index) { return sqlite3_column_int64(stmt_, index); }
double SqliteStatement::columnDouble(int index) { return sqlite3_column_double(stmt_, index); }
const unsigned char* SqliteStatement::columnText(int index) { return sqlite3_column_text(stmt_, index); }
std::string SqliteStatement::columnString(int index) {
  const unsigned char* text = columnText(index);
  // The std::string is built from a C string, so it ends at the first NUL byte.
  return text ? std::string(reinterpret_cast<const char*>(text)) : std::string();
}

}  // namespace tq
