#pragma once
// Small helpers over SQLite's statements: every value reaches SQL as a bound parameter, and a
// refused statement or a failed step throws std::runtime_error.
#include <sqlite3.h>

#include <memory>
#include <string>

namespace test_server {

struct StatementFinalize {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Statement = std::unique_ptr<sqlite3_stmt, StatementFinalize>;

Statement prepare(sqlite3* db, const char* sql);
void bindText(sqlite3_stmt* statement, int index, const std::string& text);
std::string columnText(sqlite3_stmt* statement, int column);
// Runs a statement that returns no row.
void stepDone(sqlite3* db, sqlite3_stmt* statement);
// The first column of the one row a statement without parameters returns.
int singleInt(sqlite3* db, const char* sql);

}  // namespace test_server
