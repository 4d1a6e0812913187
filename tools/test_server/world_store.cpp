/*
 * Carries out the world requests on the worlds and seats tables: create, join, choose a country,
 * leave, kick, delete and list. An operation on one world first looks up the world and the seats
 * concerned, and returns a refusal code before anything is written. After a change that leaves the
 * asker in the world, the record is read afresh from the database and sent back with kDone. The
 * functions take no lock themselves, so the caller must hold the store's lock from the checks to
 * the write, or another request could slip in between.
 */
#include "world_store.h"

#include <string_view>

#include "../../src/state/countries.h"
#include "password_hash.h"
#include "sql.h"

namespace test_server {
namespace {

using nlohmann::ordered_json;

// The create form's ranges.
constexpr int kMostComputerCountries = countries::kCountryCount;
constexpr int kMostAggressiveness = 6;
constexpr int kMostTurnTimeCode = 17;
constexpr int kMostWinConditions = 15;
constexpr int kMostRemovalChoice = 2;

// What the checks need to know of a world, read in one query. The field order is that of
// findWorld's columns.
struct WorldRow {
    int id = 0;
    int creator = 0;
    int playersTotal = 0;
    int playersJoined = 0;
    bool started = false;
    bool ended = false;
    bool hasPassword = false;
};

std::optional<WorldRow> findWorld(sqlite3* db, int worldId) {
    Statement statement = prepare(db,
                                  "SELECT id, creator_id, players_total,"
                                  " (SELECT COUNT(*) FROM seats s WHERE s.world_id = w.id),"
                                  " game_started, ended, password_hash IS NOT NULL FROM worlds w WHERE id = ?1");
    sqlite3_bind_int(statement.get(), 1, worldId);
    if (sqlite3_step(statement.get()) != SQLITE_ROW) return std::nullopt;
    sqlite3_stmt* row = statement.get();
    // Filled by position, so a column added to the query needs its field at the same place in
    // WorldRow.
    return WorldRow{sqlite3_column_int(row, 0),     sqlite3_column_int(row, 1),      sqlite3_column_int(row, 2),
                    sqlite3_column_int(row, 3),     sqlite3_column_int(row, 4) != 0, sqlite3_column_int(row, 5) != 0,
                    sqlite3_column_int(row, 6) != 0};
}

std::string columnBlob(sqlite3_stmt* statement, int column) {
    const void* bytes = sqlite3_column_blob(statement, column);
    // SQLite gives a null pointer for NULL and for an empty blob; both become an empty string. The
    // length is passed along because the bytes may contain zeros.
    return bytes ? std::string(static_cast<const char*>(bytes),
                               static_cast<std::size_t>(sqlite3_column_bytes(statement, column)))
                 : std::string();
}

void bindBlob(sqlite3_stmt* statement, int index, const std::string& bytes) {
    // The copy made by SQLITE_TRANSIENT is needed: in createWorld the hash is gone at the end of
    // its block, before the insert is stepped.
    sqlite3_bind_blob(statement, index, bytes.data(), static_cast<int>(bytes.size()), SQLITE_TRANSIENT);
}

bool passwordAccepted(sqlite3* db, int worldId, const std::string& password) {
    Statement statement = prepare(db, "SELECT password_salt, password_hash FROM worlds WHERE id = ?1");
    sqlite3_bind_int(statement.get(), 1, worldId);
    if (sqlite3_step(statement.get()) != SQLITE_ROW) return false;
    // A world without a hash was made without a password, so whatever the player sent is accepted.
    if (sqlite3_column_type(statement.get(), 1) == SQLITE_NULL) return true;
    return passwordMatches(password, {columnBlob(statement.get(), 0), columnBlob(statement.get(), 1)});
}

// The lowest seat of the world nobody holds, up to its seat count.
std::optional<int> freeSeat(sqlite3* db, const WorldRow& world) {
    // Players who leave make gaps, and the lowest gap is filled first: with seats 1 and 3 held in
    // a world of 4, the answer is 2. Nothing comes back when all seats are held.
    for (int seat = 1; seat <= world.playersTotal; ++seat) {
        Statement statement = prepare(db, "SELECT 1 FROM seats WHERE world_id = ?1 AND seat = ?2");
        sqlite3_bind_int(statement.get(), 1, world.id);
        sqlite3_bind_int(statement.get(), 2, seat);
        if (sqlite3_step(statement.get()) != SQLITE_ROW) return seat;
    }
    return std::nullopt;
}

void takeSeat(sqlite3* db, int worldId, int seat, int account) {
    // The seat starts with the table's defaults, so its country is 0, meaning none chosen yet.
    runWith(db, "INSERT INTO seats (world_id, seat, account_id) VALUES (?1, ?2, ?3)", {worldId, seat, account});
}

void removeSeatOf(sqlite3* db, int worldId, int account) {
    runWith(db, "DELETE FROM seats WHERE world_id = ?1 AND account_id = ?2", {worldId, account});
}

// The seat holding country in the world, if one does.
std::optional<int> seatWithCountry(sqlite3* db, int worldId, int country) {
    // The index seats_country allows one holder at most for a country above 0. Country 0 may stand
    // on several seats and should not be asked for here.
    Statement statement = prepare(db, "SELECT seat FROM seats WHERE world_id = ?1 AND country = ?2");
    sqlite3_bind_int(statement.get(), 1, worldId);
    sqlite3_bind_int(statement.get(), 2, country);
    if (sqlite3_step(statement.get()) != SQLITE_ROW) return std::nullopt;
    return sqlite3_column_int(statement.get(), 0);
}

void setCountry(sqlite3* db, int worldId, int seat, int country) {
    runWith(db, "UPDATE seats SET country = ?3 WHERE world_id = ?1 AND seat = ?2", {worldId, seat, country});
}

int openWorldsOf(sqlite3* db, int account) {
    // Counts the worlds the account sits in, created or joined, whether started or not; a world
    // stops counting once it has ended.
    return intWith(db,
                   "SELECT COUNT(*) FROM seats s JOIN worlds w ON w.id = s.world_id"
                   " WHERE s.account_id = ?1 AND w.ended = 0",
                   {account});
}

bool optionsInRange(const WorldOptions& o) {
    auto within = [](int value, int least, int most) { return value >= least && value <= most; };
    // The human players are checked first, because the upper limit for computer players depends on
    // them: both together may not exceed the number of countries. With 3 humans, the most is the
    // country count less 3. The scenario has a lower limit only.
    return within(o.humanPlayers, 1, kSeatCount) && within(o.aiPlayers, 1, kMostComputerCountries - o.humanPlayers) &&
           within(o.aiAggressiveness, 1, kMostAggressiveness) && within(o.turnTime, 1, kMostTurnTimeCode) &&
           o.scenario >= 0 && within(o.winConditions, 1, kMostWinConditions) &&
           within(o.removeWMD, 0, kMostRemovalChoice) && within(o.removeUnitedNations, 0, kMostRemovalChoice);
}

Outcome withRecord(sqlite3* db, int worldId, int account) { return {kDone, worldRecord(db, worldId, account), {}}; }

// A world row of the lists: the first twelve world values and whether account plays there.
ordered_json listRow(sqlite3_stmt* row, bool withStarted) {
    ordered_json element = ordered_json::object();
    putWorldValues(row, kListedWorldValues, element);
    // Columns 11 and 12 are w.game_started and the EXISTS test of kListColumns, counted from 0;
    // they move if a column is put in before them.
    if (withStarted) element["gameStarted"] = sqlite3_column_int(row, 11);
    element["playerPlayingInTheWorld"] = sqlite3_column_int(row, 12);
    return element;
}

constexpr const char* kListColumns =
    "SELECT w.id, w.creator_id, w.ai_aggressiveness, w.turn_time, w.scenario, w.win_conditions, w.remove_wmd,"
    " w.remove_united_nations, w.password_hash IS NOT NULL, w.players_total,"
    " (SELECT COUNT(*) FROM seats s WHERE s.world_id = w.id), w.game_started,"
    " EXISTS (SELECT 1 FROM seats s WHERE s.world_id = w.id AND s.account_id = ?1) FROM worlds w";

// Takes over a statement whose parameters are already bound, and finalizes it on return.
Outcome listOf(Statement statement, bool withStarted) {
    ordered_json rows = ordered_json::array();
    while (sqlite3_step(statement.get()) == SQLITE_ROW) rows.push_back(listRow(statement.get(), withStarted));
    // Counted before the rows are moved into the answer. There is no paging, so the total and the
    // number showing are the same.
    int count = static_cast<int>(rows.size());
    return {
        kDone, ordered_json{{"totalWorlds", count}, {"howManyShowingNow", count}, {"worldsData", std::move(rows)}}, {}};
}

}  // namespace

// IMMEDIATE claims the write lock at the start and not at the first write. SQLite does not nest
// such transactions, so no other may be open on the connection.
Transaction::Transaction(sqlite3* db) : db_(db) { sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr); }

Transaction::~Transaction() {
    // Reached without a commit when an exception or an early return leaves the scope; the writes
    // made so far are then undone.
    if (!done_) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
}

void Transaction::commit() {
    Statement statement = prepare(db_, "COMMIT");
    stepDone(db_, statement.get());
    // Set last: when COMMIT fails, stepDone throws, done_ stays false and the destructor rolls
    // back.
    done_ = true;
}

namespace {

Statement preparedWith(sqlite3* db, const char* sql, std::initializer_list<int> values) {
    Statement statement = prepare(db, sql);
    int index = 1;
    // Values are bound in the order of the list, starting from ?1, wherever the numbers stand in
    // the SQL: in setCountry the third value, the country, is ?3 although it appears first.
    for (int value : values) sqlite3_bind_int(statement.get(), index++, value);
    return statement;
}

}  // namespace

void runWith(sqlite3* db, const char* sql, std::initializer_list<int> values) {
    Statement statement = preparedWith(db, sql, values);
    stepDone(db, statement.get());
}

int intWith(sqlite3* db, const char* sql, std::initializer_list<int> values) {
    Statement statement = preparedWith(db, sql, values);
    // No row gives 0, the same as a stored 0, unlike singleInt, which throws.
    return sqlite3_step(statement.get()) == SQLITE_ROW ? sqlite3_column_int(statement.get(), 0) : 0;
}

// The server's own clock, kept in a one-row table and moved on by the server, not the system time.
// A world's created_at is therefore in this count.
int clockNow(sqlite3* db) { return singleInt(db, "SELECT now FROM clock WHERE id = 1"); }

std::optional<int> seatOf(sqlite3* db, int worldId, int account) {
    // Serves as the membership test too: an empty result means the account has no seat in the
    // world. The index seats_account keeps it to one row.
    Statement statement = prepare(db, "SELECT seat FROM seats WHERE world_id = ?1 AND account_id = ?2");
    sqlite3_bind_int(statement.get(), 1, worldId);
    sqlite3_bind_int(statement.get(), 2, account);
    if (sqlite3_step(statement.get()) != SQLITE_ROW) return std::nullopt;
    return sqlite3_column_int(statement.get(), 0);
}

// Adds the same set of keys for every seat number, held or not, so the reader finds a full record
// whatever the number of players. The account passed in is the one asking: it decides the friend
// mark and who gets to see a contact option.
void appendSeatBlocks(sqlite3* db, int worldId, int account, ordered_json& into) {
    Statement statement =
        prepare(db,
                "SELECT s.account_id, s.country, a.wins, a.losts, a.draws, s.score,"
                " (SELECT COUNT(*) FROM accounts b WHERE b.score > a.score) + 1, a.in_lobby, a.nickname,"
                " a.contact_allow, a.contact_option,"
                " (SELECT COUNT(*) FROM friends f WHERE f.account_id = a.id AND f.status = 2),"
                " EXISTS (SELECT 1 FROM friends f WHERE f.account_id = ?2 AND f.friend_id = a.id AND f.status = 2),"
                " a.language_id, a.home_country, a.reputation"
                " FROM seats s JOIN accounts a ON a.id = s.account_id WHERE s.world_id = ?1 AND s.seat = ?3");
    for (int seat = 1; seat <= kSeatCount; ++seat) {
        // One statement serves all seats. It has to be reset first, as SQLite refuses to bind
        // values to a statement that has been stepped and not reset.
        sqlite3_reset(statement.get());
        sqlite3_bind_int(statement.get(), 1, worldId);
        sqlite3_bind_int(statement.get(), 2, account);
        sqlite3_bind_int(statement.get(), 3, seat);
        sqlite3_stmt* row = statement.get();
        bool taken = sqlite3_step(row) == SQLITE_ROW;
        // Columns may be read only while a row is present; an empty seat gets 0 and empty text
        // instead.
        auto number = [&](int column) { return taken ? sqlite3_column_int(row, column) : 0; };
        auto text = [&](int column) { return taken ? columnText(row, column) : std::string(); };
        std::string n = std::to_string(seat);
        into["playerID" + n] = number(0);
        into["countrySelect" + n] = number(1);
        into["playerWins" + n] = number(2);
        into["playerLosts" + n] = number(3);
        into["playerDraws" + n] = number(4);
        // The score shown is the seat's score in this world, while the rank on the next line
        // compares the accounts' overall scores, so the two need not agree in order.
        into["playerScore" + n] = number(5);
        into["playerRank" + n] = number(6);
        into["playerInLobby" + n] = number(7);
        into["nickname" + n] = text(8);
        into["playerContactAllow" + n] = number(9);
        // Another player's contact address is nobody else's business.
        into["playerContactOption" + n] = number(0) == account ? text(10) : std::string();
        into["playerNumFriends" + n] = number(11);
        // Looks at the asker's own friendship row towards this player, with status 2; a row the
        // other way round does not count here.
        into["playerAreFriends" + n] = number(12);
        into["playerLanguage" + n] = number(13);
        into["playerFromCountry" + n] = number(14);
        into["playerReputation" + n] = number(15);
    }
}

void putWorldValues(sqlite3_stmt* row, std::size_t count, ordered_json& into) {
    // Column k goes under kWorldKeys[k], so the queries in worldRecord and kListColumns must keep
    // the order of those keys. The second limit stops a count larger than the key table from
    // reading past its end.
    for (std::size_t column = 0; column < count && column < kWorldKeys.size(); ++column)
        into[kWorldKeys[column]] = sqlite3_column_int(row, static_cast<int>(column));
}

ordered_json worldRecord(sqlite3* db, int worldId, int account) {
    Statement statement = prepare(db,
                                  "SELECT id, creator_id, ai_aggressiveness, turn_time, scenario, win_conditions,"
                                  " remove_wmd, remove_united_nations, password_hash IS NOT NULL, players_total,"
                                  " (SELECT COUNT(*) FROM seats s WHERE s.world_id = w.id), game_started,"
                                  " turn_number, winner_id, winner_conquests, created_at FROM worlds w WHERE id = ?1");
    sqlite3_bind_int(statement.get(), 1, worldId);
    ordered_json record = ordered_json::object();
    // An unknown world gives an empty object, without the seat keys.
    if (sqlite3_step(statement.get()) != SQLITE_ROW) return record;
    putWorldValues(statement.get(), kWorldKeys.size(), record);
    appendSeatBlocks(db, worldId, account, record);
    return record;
}

Outcome createWorld(sqlite3* db, int account, const WorldOptions& options) {
    if (!optionsInRange(options)) return {create_refusal::kBadOptions, {}, {}};
    // Checked before the insert: the account may create a world while it sits in fewer than
    // kMostOpenWorlds that have not ended.
    if (openWorldsOf(db, account) >= kMostOpenWorlds) return {create_refusal::kTooManyWorlds, {}, {}};
    // Ties the world and its creator's seat together: if the second insert fails, no world without
    // its creator is left behind.
    Transaction transaction(db);
    Statement insert = prepare(db,
                               "INSERT INTO worlds (creator_id, ai_aggressiveness, turn_time, scenario, win_conditions,"
                               " remove_wmd, remove_united_nations, password_salt, password_hash, players_total,"
                               " created_at) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11)");
    sqlite3_stmt* row = insert.get();
    sqlite3_bind_int(row, 1, account);
    sqlite3_bind_int(row, 2, options.aiAggressiveness);
    sqlite3_bind_int(row, 3, options.turnTime);
    sqlite3_bind_int(row, 4, options.scenario);
    sqlite3_bind_int(row, 5, options.winConditions);
    sqlite3_bind_int(row, 6, options.removeWMD);
    sqlite3_bind_int(row, 7, options.removeUnitedNations);
    // With an empty password parameters 8 and 9 stay unbound, which SQLite stores as NULL, the
    // sign passwordAccepted reads as "no password".
    if (!options.password.empty()) {
        SaltedHash hash = hashPassword(options.password);
        bindBlob(row, 8, hash.salt);
        bindBlob(row, 9, hash.digest);
    }
    // Only human players take seats, so the number of computer countries is not part of the seat
    // count.
    sqlite3_bind_int(row, 10, options.humanPlayers);
    sqlite3_bind_int(row, 11, clockNow(db));
    stepDone(db, row);
    // Must be read before takeSeat: the insert into seats is an insert too and would replace this
    // id with its own row's.
    int worldId = static_cast<int>(sqlite3_last_insert_rowid(db));
    takeSeat(db, worldId, 1, account);
    transaction.commit();
    return withRecord(db, worldId, account);
}

Outcome joinWorld(sqlite3* db, int account, int worldId, const std::string& password) {
    auto world = findWorld(db, worldId);
    // An ended world is answered as if it did not exist.
    if (!world || world->ended) return {join_refusal::kNoSuchWorld, {}, {}};
    // Comes before the started check, so a member of a running world hears that he is in it
    // already and not that he is too late.
    if (seatOf(db, worldId, account)) return {join_refusal::kAlreadyMember, {}, {}};
    if (world->started) return {join_refusal::kStarted, {}, {}};
    auto seat = freeSeat(db, *world);
    if (!seat) return {join_refusal::kFull, {}, {}};
    // Checked last, so a full or started world is reported as such whatever password was sent.
    if (!passwordAccepted(db, worldId, password)) return {join_refusal::kWrongPassword, {}, {}};
    takeSeat(db, worldId, *seat, account);
    return withRecord(db, worldId, account);
}

Outcome reloadWorld(sqlite3* db, int account, int worldId) {
    if (!findWorld(db, worldId)) return {seat_refusal::kNoSuchWorld, {}, {}};
    // Membership is the only condition after the world's existence: the record can be fetched
    // before the start, during play and after the end.
    if (!seatOf(db, worldId, account)) return {seat_refusal::kNotMember, {}, {}};
    return withRecord(db, worldId, account);
}

Outcome selectCountry(sqlite3* db, int account, int worldId, int country) {
    auto world = findWorld(db, worldId);
    if (!world) return {seat_refusal::kNoSuchWorld, {}, {}};
    auto seat = seatOf(db, worldId, account);
    if (!seat) return {seat_refusal::kNotMember, {}, {}};
    if (world->started) return {seat_refusal::kStarted, {}, {}};
    if (!countries::isCountry(country)) return {seat_refusal::kNoSuchCountry, {}, {}};
    auto holder = seatWithCountry(db, worldId, country);
    // Choosing one's own country again passes, since the holder is the same seat. Without this
    // check the index seats_country would turn a taken country into an exception instead of a
    // refusal.
    if (holder && *holder != *seat) return {seat_refusal::kCountryTaken, {}, {}};
    setCountry(db, worldId, *seat, country);
    return withRecord(db, worldId, account);
}

Outcome repairDuplicates(sqlite3* db, int account, int worldId, const std::array<int, kSeatCount>& countries) {
    auto world = findWorld(db, worldId);
    if (!world) return {seat_refusal::kNoSuchWorld, {}, {}};
    auto seat = seatOf(db, worldId, account);
    if (!seat) return {seat_refusal::kNotMember, {}, {}};
    if (world->started) return {seat_refusal::kStarted, {}, {}};
    // The server never holds two seats on one country, so its other seats stand as they are; only
    // the sender's own seat takes the country sent for it, when that is free (or none).
    int wanted = countries[static_cast<std::size_t>(*seat - 1)];
    // Here 0 is allowed and clears the seat's country, which selectCountry has no special case
    // for.
    if (wanted != 0 && !countries::isCountry(wanted)) return {seat_refusal::kNoSuchCountry, {}, {}};
    // The lookup is skipped for 0, as other seats without a country would otherwise appear as
    // holders. Example: the account in seat 3 sends its wish at index 2; if seat 1 holds that
    // country, the request is refused and both seats stay as they were.
    auto holder = wanted == 0 ? std::nullopt : seatWithCountry(db, worldId, wanted);
    if (holder && *holder != *seat) return {seat_refusal::kCountryTaken, {}, {}};
    setCountry(db, worldId, *seat, wanted);
    return withRecord(db, worldId, account);
}

Outcome deleteWorld(sqlite3* db, int account, int worldId) {
    auto world = findWorld(db, worldId);
    if (!world) return {delete_refusal::kNoSuchWorld, {}, {}};
    if (world->creator != account) return {delete_refusal::kNotCreator, {}, {}};
    if (world->started) return {delete_refusal::kStarted, {}, {}};
    // The seats go with the world through ON DELETE CASCADE, so the players who had joined lose
    // their places as well.
    runWith(db, "DELETE FROM worlds WHERE id = ?1", {worldId});
    return {kDone, {}, {}};
}

Outcome leaveWorld(sqlite3* db, int account, int worldId) {
    auto world = findWorld(db, worldId);
    if (!world) return {leave_refusal::kNoSuchWorld, {}, {}};
    // The creator may not leave, as the world would lose the one account allowed to kick or
    // delete; his way out before the start is deleteWorld. An account without a seat gets the same
    // code.
    if (world->creator == account || !seatOf(db, worldId, account)) return {leave_refusal::kNotAllowed, {}, {}};
    if (world->started) return {leave_refusal::kStarted, {}, {}};
    // Deleting the row also releases the country, and the seat number becomes free for the next
    // player who joins.
    removeSeatOf(db, worldId, account);
    return {kDone, {}, {}};
}

Outcome kickPlayer(sqlite3* db, int account, int worldId, int player) {
    auto world = findWorld(db, worldId);
    if (!world) return {kick_refusal::kNoSuchWorld, {}, {}};
    if (world->creator != account) return {kick_refusal::kNotCreator, {}, {}};
    if (world->started) return {kick_refusal::kStarted, {}, {}};
    // The creator cannot kick himself, which would leave the world without its creator's seat; he
    // is told the same as for a player who is not there.
    if (player == account || !seatOf(db, worldId, player)) return {kick_refusal::kNotInWorld, {}, {}};
    removeSeatOf(db, worldId, player);
    return {kDone, {}, {}};
}

Outcome searchWorlds(sqlite3* db, int account, const SearchCriteria& criteria) {
    // A search offers the worlds still open to join; the criterion names one column to match.
    std::string sql = std::string(kListColumns) + " WHERE w.game_started = 0 AND w.ended = 0";
    int value = 0;
    switch (static_cast<SearchOption>(criteria.option)) {
        case SearchOption::all: break;
        case SearchOption::worldId: sql += " AND w.id = ?2", value = criteria.worldId; break;
        case SearchOption::playerId:
            sql += " AND EXISTS (SELECT 1 FROM seats s WHERE s.world_id = w.id AND s.account_id = ?2)";
            value = criteria.playerId;
            break;
        case SearchOption::numPlayers: sql += " AND w.players_total = ?2", value = criteria.numPlayers; break;
        case SearchOption::scenario: sql += " AND w.scenario = ?2", value = criteria.scenario; break;
        case SearchOption::turnTime: sql += " AND w.turn_time = ?2", value = criteria.turnTime; break;
        case SearchOption::winConditions: sql += " AND w.win_conditions = ?2", value = criteria.winConditions; break;
        // Keeps the query valid but lets no row through, so an unknown option gives an empty list
        // with kDone.
        default: sql += " AND 0"; break;
    }
    sql += " ORDER BY w.id";
    Statement statement = prepare(db, sql.c_str());
    sqlite3_bind_int(statement.get(), 1, account);
    // Parameter 2 exists only when a criterion was added. A search by world id has ?1 and ?2, and
    // the value is bound; a search for all has ?1 alone, and the binding is left out.
    if (sqlite3_bind_parameter_count(statement.get()) >= 2) sqlite3_bind_int(statement.get(), 2, value);
    // The started mark is left out, since the filter admits only worlds that have not started.
    return listOf(std::move(statement), false);
}

Outcome continuePlayWorlds(sqlite3* db, int account) {
    std::string sql = std::string(kListColumns) +
                      " WHERE w.ended = 0 AND EXISTS (SELECT 1 FROM seats s WHERE s.world_id = w.id"
                      " AND s.account_id = ?1) ORDER BY w.id";
    Statement statement = prepare(db, sql.c_str());
    // One binding fills ?1 in both places, the column list and the filter, so
    // playerPlayingInTheWorld is 1 in every row of this list.
    sqlite3_bind_int(statement.get(), 1, account);
    // Waiting and running worlds are mixed here, so each row says whether its game has started.
    return listOf(std::move(statement), true);
}

}  // namespace test_server
