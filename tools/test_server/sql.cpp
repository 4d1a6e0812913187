/*
 * Wraps SQLite's C calls for preparing, binding, stepping and reading, with the statement handle
 * owned by a Statement.
 */
#include "sql.h"

#include <stdexcept>

namespace test_server {

Statement prepare(sqlite3* db, const char* sql) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) != SQLITE_OK) {
        throw std::runtime_error(std::string("SQL refused: ") + sqlite3_errmsg(db));
    }
    return Statement(statement);
}

void bindText(sqlite3_stmt* statement, int index, const std::string& text) {
    // SQLITE_TRANSIENT makes SQLite copy the bytes at once, so a caller may pass a temporary
    // string that is gone before the step.
    sqlite3_bind_text(statement, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
}

std::string columnText(sqlite3_stmt* statement, int column) {
    const auto* text = sqlite3_column_text(statement, column);
    // A NULL column reads as an empty string.
    return text ? std::string(reinterpret_cast<const char*>(text)) : std::string();
}

void stepDone(sqlite3* db, sqlite3_stmt* statement) {
    if (sqlite3_step(statement) != SQLITE_DONE) {
        throw std::runtime_error(std::string("SQL step failed: ") + sqlite3_errmsg(db));
    }
}

int singleInt(sqlite3* db, const char* sql) {
    Statement statement = prepare(db, sql);
    // An aggregate such as COUNT(*) yields its row even over an empty table.
    if (sqlite3_step(statement.get()) != SQLITE_ROW) throw std::runtime_error("SQL gave no row");
    return sqlite3_column_int(statement.get(), 0);
}

}  // namespace test_server
