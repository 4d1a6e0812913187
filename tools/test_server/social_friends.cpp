// Friendships, kept as one row for each side: an invitation is "sent" on the inviter's side and
// "received" on the other's; an approval makes both sides friends; a removal deletes both. The
// players list is the ranking of every account.
#include "social_profile.h"
#include "social_store.h"
#include "sql.h"

namespace test_server::social {
namespace {

using nlohmann::ordered_json;

// Serves both as the LIMIT of the two lists and as the step of pageOffset. The two uses have to
// agree: page 3 skips 20 rows and shows the 21st to the 30th.
constexpr int kPageSize = 10;

// The friends filters: every friendship and invitation, the invitations received, those sent.
constexpr int kFriendRequestsFilter = 2;
constexpr int kSentInvitationsFilter = 3;

// The players filters order the ranking by score, by reputation, or by games played.
constexpr int kByReputationFilter = 2;
constexpr int kByGamesPlayedFilter = 3;

// Writes one side only, so a caller that changes a friendship calls it for both directions. The
// upsert needs a unique key on (account_id, friend_id). It updates an existing row in place, so
// the row keeps its rowid and with it its place in friendsList.
void setSide(sqlite3* db, int account, int other, int state) {
    Statement statement = prepare(db,
                                  "INSERT INTO friends (account_id, friend_id, status) VALUES (?1, ?2, ?3)"
                                  " ON CONFLICT (account_id, friend_id) DO UPDATE SET status = excluded.status");
    sqlite3_bind_int(statement.get(), 1, account);
    sqlite3_bind_int(statement.get(), 2, other);
    sqlite3_bind_int(statement.get(), 3, state);
    stepDone(db, statement.get());
}

// Overwrites whatever state either side had and checks nothing itself. Callers first make sure
// that an invitation is waiting for the actor.
void makeFriends(sqlite3* db, int actor, int other) {
    setSide(db, actor, other, kFriends);
    setSide(db, other, actor, kFriends);
}

// The actor is ruled out first, without a query. For an account paired with itself both sides
// would be one and the same row, and the second setSide of an invitation would overwrite the
// first.
bool isOtherPlayer(sqlite3* db, int actor, int other) { return other != actor && accountExists(db, other); }

// Filter numbers are not state numbers: filter 2 means state 3, and filter 3 means state 1. Passed
// on unmapped, filter 2 would list the friends instead of the invitations received.
int stateOfFilter(int filter) {
    if (filter == kFriendRequestsFilter) return kInvitationReceived;
    if (filter == kSentInvitationsFilter) return kInvitationSent;
    return 0;  // every state
}

// Constant texts only: the filter picks one, never builds one.
const char* rankingOrder(int filter) {
    // Each order ends in the unique id, so accounts with equal figures keep a fixed order and no
    // row is repeated or skipped between pages of an unchanged table.
    if (filter == kByReputationFilter)
        return "SELECT id FROM accounts ORDER BY reputation DESC, score DESC, id"
               " LIMIT ?1 OFFSET ?2";
    if (filter == kByGamesPlayedFilter)
        return "SELECT id FROM accounts ORDER BY wins + losts + draws DESC, score DESC, id LIMIT ?1 OFFSET ?2";
    return "SELECT id FROM accounts ORDER BY score DESC, id LIMIT ?1 OFFSET ?2";
}

}  // namespace

Answer inviteFriend(sqlite3* db, int actor, int other) {
    if (!isOtherPlayer(db, actor, other)) return {kNoSuchPlayer, {}};
    // The state is read from the actor's side, which tells an invitation he sent from one he
    // received. A repeated invitation therefore changes nothing, while one that crosses the other
    // player's becomes a friendship.
    switch (friendshipState(db, actor, other)) {
        case kInvitationSent:
        case kFriends: return {kFriendshipUnchanged, {}};
        // Inviting the player whose invitation is waiting answers it.
        case kInvitationReceived: makeFriends(db, actor, other); return {kDone, {}};
        default: break;
    }
    // If 5 invites 9, the row (5, 9) gets state 1 and the row (9, 5) gets state 3. approveFriend
    // later looks for that 3 on the side of 9.
    setSide(db, actor, other, kInvitationSent);
    setSide(db, other, actor, kInvitationReceived);
    return {kDone, {}};
}

Answer approveFriend(sqlite3* db, int actor, int other) {
    if (!isOtherPlayer(db, actor, other)) return {kNoSuchPlayer, {}};
    // Only the receiving side can approve. The inviter's own row says sent, so he cannot accept on
    // the other player's behalf.
    if (friendshipState(db, actor, other) != kInvitationReceived) return {kFriendshipUnchanged, {}};
    makeFriends(db, actor, other);
    return {kDone, {}};
}

Answer removeFriend(sqlite3* db, int actor, int other) {
    if (!isOtherPlayer(db, actor, other)) return {kNoSuchPlayer, {}};
    // Any state but 0 can be removed, so the same call ends a friendship, withdraws an invitation
    // or declines one.
    if (friendshipState(db, actor, other) == 0) return {kFriendshipUnchanged, {}};
    Statement statement = prepare(db,
                                  "DELETE FROM friends WHERE (account_id = ?1 AND friend_id = ?2)"
                                  " OR (account_id = ?2 AND friend_id = ?1)");
    sqlite3_bind_int(statement.get(), 1, actor);
    sqlite3_bind_int(statement.get(), 2, other);
    stepDone(db, statement.get());
    return {kDone, {}};
}

Answer friendsList(sqlite3* db, int actor, int filter, int page) {
    int state = stateOfFilter(filter);
    // The total uses the same condition as the page query below, and the two must change together.
    // State 0 switches the status test off.
    int total =
        firstInt(db, "SELECT COUNT(*) FROM friends WHERE account_id = ?1 AND (?2 = 0 OR status = ?2)", {actor, state});
    Statement statement = prepare(db,
                                  "SELECT rowid, friend_id, status FROM friends"
                                  " WHERE account_id = ?1 AND (?2 = 0 OR status = ?2)"
                                  " ORDER BY rowid LIMIT ?3 OFFSET ?4");
    sqlite3_bind_int(statement.get(), 1, actor);
    sqlite3_bind_int(statement.get(), 2, state);
    sqlite3_bind_int(statement.get(), 3, kPageSize);
    sqlite3_bind_int64(statement.get(), 4, pageOffset(page, kPageSize));
    ordered_json rows = ordered_json::array();
    while (sqlite3_step(statement.get()) == SQLITE_ROW) {
        int friendId = sqlite3_column_int(statement.get(), 1);
        ordered_json row{{"id", sqlite3_column_int(statement.get(), 0)},
                         {"friendID", friendId},
                         {"friendStatus", sqlite3_column_int(statement.get(), 2)},
                         {"friendBonus", 0}};
        // Runs other queries on the same connection while the outer statement is still stepping,
        // which SQLite allows. The profile's keys follow the four above, since ordered_json keeps
        // insertion order.
        addFriendProfile(row, profileOf(db, friendId, actor));
        rows.push_back(std::move(row));
    }
    return {kDone, pagePayload("totalFriends", total, "FriendsData", std::move(rows))};
}

Answer playersList(sqlite3* db, int actor, int filter, int page) {
    // The filter only reorders the ranking, so one total fits all three orders.
    int total = singleInt(db, "SELECT COUNT(*) FROM accounts");
    Statement statement = prepare(db, rankingOrder(filter));
    sqlite3_bind_int(statement.get(), 1, kPageSize);
    sqlite3_bind_int64(statement.get(), 2, pageOffset(page, kPageSize));
    ordered_json rows = ordered_json::array();
    while (sqlite3_step(statement.get()) == SQLITE_ROW) {
        ordered_json row = ordered_json::object();
        // The rank inside the profile is by score under every filter, so a list ordered by
        // reputation can show ranks out of sequence.
        addPlayerProfile(row, profileOf(db, sqlite3_column_int(statement.get(), 0), actor));
        rows.push_back(std::move(row));
    }
    return {kDone, pagePayload("totalPlayers", total, "PlayersData", std::move(rows))};
}

}  // namespace test_server::social
