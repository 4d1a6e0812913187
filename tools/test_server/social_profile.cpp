/*
 * Reads an account as a given viewer may see it, and writes the result into JSON rows under the
 * key names each list expects. A list first calls profileOf, then hands the Profile to the add
 * function that matches its rows; those functions do no database work. pageOffset and pagePayload
 * frame the finished rows, the one before the query and the other after it. The small lookups go
 * through firstInt, where a missing row becomes 0, and 0 is also the state of no friendship.
 * Nothing is kept between calls.
 */
#include "social_profile.h"

#include <algorithm>

#include "sql.h"

namespace test_server::social {
namespace {

using nlohmann::ordered_json;

// The plain key names, in the order the lists carry them; areFriends has none there.
void addPlainProfile(ordered_json& row, const Profile& p) {
    row["wins"] = p.wins;
    row["losts"] = p.losts;
    row["draws"] = p.draws;
    row["score"] = p.score;
    row["rank"] = p.rank;
    row["inLobby"] = p.inLobby;
    row["nickname"] = p.nickname;
    row["contactAllow"] = p.contactAllow;
    row["contactOption"] = p.contactOption;
    row["numFriends"] = p.numFriends;
    row["playerLanguage"] = p.language;
    row["fromCountry"] = p.fromCountry;
    row["reputation"] = p.reputation;
}

}  // namespace

Profile profileOf(sqlite3* db, int account, int viewer) {
    Profile profile;
    // An empty seat arrives here as account 0. The default profile lets its block be written with
    // the same keys as any other.
    if (account <= 0) return profile;
    // The rank is one more than the number of accounts with a strictly higher score, so ties share
    // a rank: scores 90, 70, 70 and 50 rank 1, 2, 2 and 4. The friend count takes only rows with
    // state kFriends, which leaves pending invitations out.
    Statement statement = prepare(db,
                                  "SELECT a.id, a.wins, a.losts, a.draws, a.score,"
                                  " (SELECT COUNT(*) FROM accounts b WHERE b.score > a.score) + 1,"
                                  " a.in_lobby, a.nickname, a.contact_allow, a.contact_option,"
                                  " (SELECT COUNT(*) FROM friends f WHERE f.account_id = a.id AND f.status = ?2),"
                                  " a.language_id, a.home_country, a.reputation FROM accounts a WHERE a.id = ?1");
    sqlite3_bind_int(statement.get(), 1, account);
    sqlite3_bind_int(statement.get(), 2, kFriends);
    sqlite3_stmt* row = statement.get();
    // An id that matches no account gives the same empty profile as 0, so callers need no separate
    // check.
    if (sqlite3_step(row) != SQLITE_ROW) return profile;
    profile.id = sqlite3_column_int(row, 0);
    profile.wins = sqlite3_column_int(row, 1);
    profile.losts = sqlite3_column_int(row, 2);
    profile.draws = sqlite3_column_int(row, 3);
    profile.score = sqlite3_column_int(row, 4);
    profile.rank = sqlite3_column_int(row, 5);
    profile.inLobby = sqlite3_column_int(row, 6);
    profile.nickname = columnText(row, 7);
    profile.contactAllow = sqlite3_column_int(row, 8);
    // A contact address is its owner's alone.
    if (account == viewer) profile.contactOption = columnText(row, 9);
    profile.numFriends = sqlite3_column_int(row, 10);
    profile.language = sqlite3_column_int(row, 11);
    profile.fromCountry = sqlite3_column_int(row, 12);
    profile.reputation = sqlite3_column_int(row, 13);
    int state = friendshipState(db, viewer, account);
    // A received invitation shows as none, so the card offers inviting back, which makes friends.
    profile.areFriends = state == kInvitationReceived ? 0 : state;
    return profile;
}

// The order of the two accounts matters: while an invitation from 5 to 9 is waiting, (5, 9) gives
// 1 and (9, 5) gives 3.
int friendshipState(sqlite3* db, int viewer, int other) {
    return firstInt(db, "SELECT status FROM friends WHERE account_id = ?1 AND friend_id = ?2", {viewer, other});
}

void addFriendProfile(ordered_json& row, const Profile& profile) { addPlainProfile(row, profile); }

// Adds the player's id, which addFriendProfile leaves out because a friends row already carries it
// as friendID.
void addMessageProfile(ordered_json& row, const Profile& profile) {
    row["playerID"] = profile.id;
    addPlainProfile(row, profile);
}

void addPlayerProfile(ordered_json& row, const Profile& p) {
    row["playerID"] = p.id;
    row["playerWins"] = p.wins;
    row["playerLosts"] = p.losts;
    row["playerDraws"] = p.draws;
    row["playerScore"] = p.score;
    row["playerRank"] = p.rank;
    row["playerInLobby"] = p.inLobby;
    row["playerNickname"] = p.nickname;
    row["playerContactAllow"] = p.contactAllow;
    row["playerContactOption"] = p.contactOption;
    row["playerNumFriends"] = p.numFriends;
    row["playerAreFriends"] = p.areFriends;
    row["playerLanguage"] = p.language;
    row["playerFromCountry"] = p.fromCountry;
    row["playerReputation"] = p.reputation;
}

// Seat 3 yields playerWins3, countrySelect3 and so on, which lets all the seats share one flat
// world object. The nickname key has no "player" before it, unlike in addPlayerProfile.
void addSeatProfile(ordered_json& row, int seat, int country, int seatScore, const Profile& p) {
    const std::string n = std::to_string(seat);
    row["playerID" + n] = p.id;
    row["countrySelect" + n] = country;
    row["playerWins" + n] = p.wins;
    row["playerLosts" + n] = p.losts;
    row["playerDraws" + n] = p.draws;
    // This is the score reached in that world, not the account's p.score. The rank below it still
    // comes from the account's score.
    row["playerScore" + n] = seatScore;
    row["playerRank" + n] = p.rank;
    row["playerInLobby" + n] = p.inLobby;
    row["nickname" + n] = p.nickname;
    row["playerContactAllow" + n] = p.contactAllow;
    row["playerContactOption" + n] = p.contactOption;
    row["playerNumFriends" + n] = p.numFriends;
    row["playerAreFriends" + n] = p.areFriends;
    row["playerLanguage" + n] = p.language;
    row["playerFromCountry" + n] = p.fromCountry;
    row["playerReputation" + n] = p.reputation;
}

// Page 0 or -4 gives offset 0, and page 3 of size 10 gives 20. The widening comes before the
// multiplication: page 2147483647 of size 10 gives 21474836460, which would overflow a 32-bit int.
std::int64_t pageOffset(int page, int pageSize) {
    return (static_cast<std::int64_t>(std::max(page, 1)) - 1) * pageSize;
}

ordered_json pagePayload(const char* totalKey, int total, const char* arrayKey, ordered_json rows) {
    // A default ordered_json is null, not an array. Replacing it keeps the list key an array even
    // when there are no rows.
    if (!rows.is_array()) rows = ordered_json::array();
    ordered_json payload;
    payload[totalKey] = total;
    // The size has to be read before the next statement moves the rows away.
    payload["howManyShowingNow"] = rows.size();
    payload[arrayKey] = std::move(rows);
    return payload;
}

bool accountExists(sqlite3* db, int account) {
    return firstInt(db, "SELECT COUNT(*) FROM accounts WHERE id = ?1", {account}) > 0;
}

// SQLite numbers parameters from 1, hence the increment before each bind. A NULL value or a step
// that fails also reads as 0, so a caller cannot tell these from a stored 0.
int firstInt(sqlite3* db, const char* sql, std::initializer_list<int> parameters) {
    Statement statement = prepare(db, sql);
    int index = 0;
    for (int value : parameters) sqlite3_bind_int(statement.get(), ++index, value);
    return sqlite3_step(statement.get()) == SQLITE_ROW ? sqlite3_column_int(statement.get(), 0) : 0;
}

}  // namespace test_server::social
