#pragma once
// The server's records in one SQLite file of the test's own folder. The HTTP library answers on a
// thread pool, so the one connection sits behind one lock; every value reaches SQL as a bound
// parameter.
#include <sqlite3.h>

#include <cstdint>
#include <mutex>
#include <optional>
#include <string>

namespace test_server {

struct Account {
    int id = 0;
    std::string nickname;
    int wins = 0;
    int losts = 0;
    int draws = 0;
    int score = 0;
    int rank = 0;
    int inLobby = 0;
    int contactAllow = 0;
    std::string contactOption;
    int numFriends = 0;
    int reputation = 0;
};

struct ServerFigures {
    int totalPlayers = 0;
    int totalActiveGames = 0;
};

class Store {
public:
    // Opens (or creates) the file and its tables; throws std::runtime_error when it cannot.
    explicit Store(const std::string& path);
    ~Store();
    Store(const Store&) = delete;
    Store& operator=(const Store&) = delete;

    // The account of the device, made when the device is new (made is then true). Account ids run
    // from 1 and skip 4, which the history rows use as their draw mark. A new account takes the
    // nickname when an edit could set it (social::nicknameRefusal), else "Player<id>".
    Account accountForDevice(const std::string& deviceId, const std::string& nickname, int languageId, bool& made);
    ServerFigures figures();
    // The account id of a known device; nothing for a device that never connected.
    std::optional<int> accountIdOfDevice(const std::string& deviceId);

    // Runs work(connection) under the store's lock; what work returns is returned. The store's
    // kin (the world and social records) are written this way.
    template <typename Work>
    decltype(auto) locked(Work&& work) {
        std::lock_guard guard(lock_);
        return work(db_);
    }

private:
    void execute(const char* sql);
    int nextAccountId();
    std::optional<Account> findAccount(const std::string& deviceId);

    std::mutex lock_;
    sqlite3* db_ = nullptr;
};

}  // namespace test_server
