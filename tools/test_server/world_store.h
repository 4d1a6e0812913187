#pragma once
// The worlds of the server: what a create, join, reload, country choice, repair, delete, leave
// and kick does to the tables, the world lists, and the world reply record the replies carry.
// Every function runs under the store's lock on its one connection (Store::locked) and returns
// the request's "success" with the payload, when the request answers one.
#include <sqlite3.h>

#include <array>
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace test_server {

// What one request of the game answers: its "success", the enciphered payload and the plain
// "data" member, each when there is one.
struct Outcome {
    int success = 0;
    std::optional<nlohmann::ordered_json> payload;
    std::optional<std::string> data;
};

inline constexpr int kDone = 1;
inline constexpr int kSeatCount = 8;

// The create form's choices, as the form fields carry them.
struct WorldOptions {
    int humanPlayers = 0;
    int aiPlayers = 0;
    int aiAggressiveness = 0;
    int turnTime = 0;
    int scenario = 0;
    int winConditions = 0;
    int removeWMD = 0;
    int removeUnitedNations = 0;
    std::string password;
};

// Refusals of create world, as the create form maps them to its messages.
namespace create_refusal {
inline constexpr int kTooManyWorlds = 8;  // the account already plays in kMostOpenWorlds worlds
inline constexpr int kBadOptions = 11;    // the world could not be created
}  // namespace create_refusal
inline constexpr int kMostOpenWorlds = 3;

// Refusals of join world, as the worlds lobby maps them to its messages.
namespace join_refusal {
inline constexpr int kFull = 2;
inline constexpr int kWrongPassword = 3;
inline constexpr int kStarted = 4;
inline constexpr int kAlreadyMember = 5;
inline constexpr int kNoSuchWorld = 6;
}  // namespace join_refusal

// Refusals of reload, select country and repair (no screen shows them).
namespace seat_refusal {
inline constexpr int kNoSuchWorld = 2;
inline constexpr int kNotMember = 3;
inline constexpr int kStarted = 4;
inline constexpr int kNoSuchCountry = 5;
inline constexpr int kCountryTaken = 6;
}  // namespace seat_refusal

// Refusals of delete world, as the delete pop-up maps them to its messages.
namespace delete_refusal {
inline constexpr int kNoSuchWorld = 2;
inline constexpr int kNotCreator = 3;
inline constexpr int kStarted = 4;  // not allowed at the moment
}  // namespace delete_refusal

// Refusals of leave world, as the leave pop-up maps them to its messages.
namespace leave_refusal {
inline constexpr int kStarted = 2;     // the world cannot be left now
inline constexpr int kNotAllowed = 3;  // the creator deletes instead; a stranger holds no seat
inline constexpr int kNoSuchWorld = 4;
}  // namespace leave_refusal

// Refusals of kick (the kick status is not shown).
namespace kick_refusal {
inline constexpr int kNoSuchWorld = 2;
inline constexpr int kNotCreator = 3;
inline constexpr int kStarted = 4;
inline constexpr int kNotInWorld = 5;  // the player holds no seat there, or is the creator
}  // namespace kick_refusal

// The world criteria of a search, by searchOption.
enum class SearchOption { all = 0, worldId, playerId, numPlayers, scenario, turnTime, winConditions };

struct SearchCriteria {
    int option = 0;
    int worldId = 0;
    int playerId = 0;
    int numPlayers = 0;
    int scenario = 0;
    int turnTime = 0;
    int winConditions = 0;
};

// The world reply record of worldId as account sees it: sixteen world values, eight seat blocks.
nlohmann::ordered_json worldRecord(sqlite3* db, int worldId, int account);

// The sixteen world values of a world record in their order; the lists carry the first eleven.
inline constexpr std::array<const char*, 16> kWorldKeys{
    "worldID",          "creatorUID",         "worldAIAggressiveness", "worldTurnTime",
    "worldScenario",    "worldWinConditions", "worldRemoveWMD",        "worldRemoveUnitedNations",
    "worldPassword",    "playersTotal",       "playersJoined",         "gameStarted",
    "worldLastTurnNum", "worldWinner",        "winnerConquests",       "worldTime"};
inline constexpr std::size_t kListedWorldValues = 11;

// The first count world values from the columns 0 to count - 1 of row, selected in that order.
void putWorldValues(sqlite3_stmt* row, std::size_t count, nlohmann::ordered_json& into);
// The eight seat blocks alone, seat 1 first, appended to into.
void appendSeatBlocks(sqlite3* db, int worldId, int account, nlohmann::ordered_json& into);

Outcome createWorld(sqlite3* db, int account, const WorldOptions& options);
Outcome joinWorld(sqlite3* db, int account, int worldId, const std::string& password);
Outcome reloadWorld(sqlite3* db, int account, int worldId);
Outcome selectCountry(sqlite3* db, int account, int worldId, int country);
Outcome repairDuplicates(sqlite3* db, int account, int worldId, const std::array<int, kSeatCount>& countries);
Outcome deleteWorld(sqlite3* db, int account, int worldId);
Outcome leaveWorld(sqlite3* db, int account, int worldId);
Outcome kickPlayer(sqlite3* db, int account, int worldId, int player);
Outcome searchWorlds(sqlite3* db, int account, const SearchCriteria& criteria);
Outcome continuePlayWorlds(sqlite3* db, int account);

// The seat account holds in worldId, if any.
std::optional<int> seatOf(sqlite3* db, int worldId, int account);

// A statement over integer parameters ?1, ?2, … that returns no row; and the first column of the
// first row of one that does (0 when there is none).
void runWith(sqlite3* db, const char* sql, std::initializer_list<int> values);
int intWith(sqlite3* db, const char* sql, std::initializer_list<int> values);

// The server's clock in seconds, which only the tests move.
int clockNow(sqlite3* db);

// Runs a group of statements as one: rolled back unless commit() ran.
class Transaction {
public:
    explicit Transaction(sqlite3* db);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    void commit();

private:
    sqlite3* db_;
    bool done_ = false;
};

}  // namespace test_server
