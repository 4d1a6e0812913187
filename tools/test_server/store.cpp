/*
 * Opens the one SQLite file, sets up its tables and keeps the accounts by device. The public
 * methods take lock_ themselves, while findAccount and nextAccountId expect it to be held already,
 * as the mutex is not recursive. The other records reach the same connection through locked(), so
 * work run there must not call back into a public method of the Store.
 */
#include "store.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>

#include "social_store.h"
#include "sql.h"
#include "store_schema.h"

namespace test_server {
namespace {

// The id the history rows use as their draw mark: no account gets it.
constexpr int kReservedAccountId = 4;

// The file holds every device id, a player's only credential: it is made, or kept, readable and
// writable by the server's user alone. SQLite gives its journal the file's own mode.
void makePrivate(const std::string& path) {
    // The mode given here counts only when the file is created; a file already there keeps its old
    // mode, which is why fchmod follows.
    const int file = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (file < 0) throw std::runtime_error("cannot open the database: " + std::string(std::strerror(errno)));
    // The error number is kept before close, which may set errno anew.
    const int failure = ::fchmod(file, S_IRUSR | S_IWUSR) == 0 ? 0 : errno;
    ::close(file);
    if (failure != 0)
        throw std::runtime_error("cannot make the database private: " + std::string(std::strerror(failure)));
}

}  // namespace

Store::Store(const std::string& path) {
    makePrivate(path);
    // NOMUTEX leaves out SQLite's own lock on the connection, so lock_ is what keeps two threads
    // off it.
    if (sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                        nullptr) != SQLITE_OK) {
        // A failed open can still hand back a handle. Its message is copied first, because closing
        // the handle frees it.
        std::string why = db_ ? sqlite3_errmsg(db_) : "out of memory";
        sqlite3_close(db_);
        throw std::runtime_error("cannot open the database: " + why);
    }
    // Runs at every start: the tables are made only where they are missing, but the foreign key
    // setting belongs to the connection and has to be set each time.
    execute(kSchema);
}

Store::~Store() { sqlite3_close(db_); }

void Store::execute(const char* sql) {
    char* message = nullptr;
    if (sqlite3_exec(db_, sql, nullptr, nullptr, &message) != SQLITE_OK) {
        // The message belongs to SQLite, so it is copied before sqlite3_free.
        std::string why = message ? message : "unknown";
        sqlite3_free(message);
        throw std::runtime_error("SQL failed: " + why);
    }
}

int Store::nextAccountId() {
    // COALESCE gives 1 for an empty table. With 3 as the highest id the sum is 4, the reserved id,
    // so 5 is given; the next account then gets 6.
    int id = singleInt(db_, "SELECT COALESCE(MAX(id), 0) + 1 FROM accounts");
    return id == kReservedAccountId ? id + 1 : id;
}

std::optional<Account> Store::findAccount(const std::string& deviceId) {
    // The rank is one more than the number of accounts with a higher score, so equals share it:
    // scores 50, 30, 30 and 10 rank 1, 2, 2 and 4. The reads below go by column position and must
    // follow any change to this list.
    Statement statement = prepare(db_,
                                  "SELECT a.id, a.nickname, a.wins, a.losts, a.draws, a.score,"
                                  " (SELECT COUNT(*) FROM accounts b WHERE b.score > a.score) + 1,"
                                  " a.in_lobby, a.contact_allow, a.contact_option,"
                                  " (SELECT COUNT(*) FROM friends f WHERE f.account_id = a.id AND f.status = 2),"
                                  " a.reputation FROM accounts a WHERE a.device_id = ?1");
    bindText(statement.get(), 1, deviceId);
    if (sqlite3_step(statement.get()) != SQLITE_ROW) return std::nullopt;
    sqlite3_stmt* row = statement.get();
    Account account;
    account.id = sqlite3_column_int(row, 0);
    account.nickname = columnText(row, 1);
    account.wins = sqlite3_column_int(row, 2);
    account.losts = sqlite3_column_int(row, 3);
    account.draws = sqlite3_column_int(row, 4);
    account.score = sqlite3_column_int(row, 5);
    account.rank = sqlite3_column_int(row, 6);
    account.inLobby = sqlite3_column_int(row, 7);
    account.contactAllow = sqlite3_column_int(row, 8);
    account.contactOption = columnText(row, 9);
    account.numFriends = sqlite3_column_int(row, 10);
    account.reputation = sqlite3_column_int(row, 11);
    return account;
}

Account Store::accountForDevice(const std::string& deviceId, const std::string& nickname, int languageId, bool& made) {
    std::lock_guard guard(lock_);
    made = false;
    if (!findAccount(deviceId)) {
        // The id is chosen before the insert because the default nickname is built from it.
        int id = nextAccountId();
        Statement insert =
            prepare(db_, "INSERT INTO accounts (id, device_id, nickname, language_id) VALUES (?1, ?2, ?3, ?4)");
        sqlite3_bind_int(insert.get(), 1, id);
        bindText(insert.get(), 2, deviceId);
        // A nickname an edit could not set gives way to the default one.
        const bool usable = social::nicknameRefusal(db_, id, nickname) == social::kDone;
        bindText(insert.get(), 3, usable ? nickname : "Player" + std::to_string(id));
        sqlite3_bind_int(insert.get(), 4, languageId);
        stepDone(db_, insert.get());
        made = true;
    } else {
        // A known device keeps its stored nickname, whatever name it sends now; just the language
        // follows the request.
        Statement update = prepare(db_, "UPDATE accounts SET language_id = ?1 WHERE device_id = ?2");
        sqlite3_bind_int(update.get(), 1, languageId);
        bindText(update.get(), 2, deviceId);
        stepDone(db_, update.get());
    }
    // Read again after the write, so a new account comes back with the defaults of its table.
    return *findAccount(deviceId);
}

std::optional<int> Store::accountIdOfDevice(const std::string& deviceId) {
    std::lock_guard guard(lock_);
    Statement statement = prepare(db_, "SELECT id FROM accounts WHERE device_id = ?1");
    bindText(statement.get(), 1, deviceId);
    if (sqlite3_step(statement.get()) != SQLITE_ROW) return std::nullopt;
    return sqlite3_column_int(statement.get(), 0);
}

ServerFigures Store::figures() {
    std::lock_guard guard(lock_);
    return {singleInt(db_, "SELECT COUNT(*) FROM accounts"),
            singleInt(db_, "SELECT COUNT(*) FROM worlds WHERE game_started = 1 AND ended = 0")};
}

}  // namespace test_server
