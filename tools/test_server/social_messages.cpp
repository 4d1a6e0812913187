// The canned messages between the seats of one world: only members send and read them, and each
// message keeps the countries its sender and receiver held when it was sent.
#include "social_profile.h"
#include "social_store.h"
#include "sql.h"
#include "state/countries.h"

namespace test_server::social {
namespace {

using nlohmann::ordered_json;

constexpr int kPageSize = 10;

// The ids of the game's canned messages: 1 to 61, then from 1000 to 7000 in steps of 1000 the
// messages that name a country and travel only with one.
constexpr int kFirstPlainMessage = 1;
constexpr int kLastPlainMessage = 61;
constexpr int kFirstNamingACountry = 1000;
constexpr int kLastNamingACountry = 7000;

// One sender sends this many messages in a world within one turn at the most.
constexpr int kMessagesPerTurn = 10;

// The messages filters: every message of the player in the world, those received, those sent.
constexpr int kReceivedFilter = 2;
constexpr int kSentFilter = 3;

bool cannedMessage(int id) {
    if (id >= kFirstPlainMessage && id <= kLastPlainMessage) return true;
    return id >= kFirstNamingACountry && id <= kLastNamingACountry && id % kFirstNamingACountry == 0;
}

bool fitsItsCountry(const SentMessage& message) {
    if (message.messageId >= kFirstNamingACountry) return countries::isCountry(message.country);
    return message.country == 0 || countries::isCountry(message.country);
}

bool worldExists(sqlite3* db, int worldId) {
    return firstInt(db, "SELECT COUNT(*) FROM worlds WHERE id = ?1", {worldId}) > 0;
}

// The country of the account's seat in the world; nothing when it holds none.
std::optional<int> seatCountry(sqlite3* db, int worldId, int account) {
    Statement statement = prepare(db, "SELECT country FROM seats WHERE world_id = ?1 AND account_id = ?2");
    sqlite3_bind_int(statement.get(), 1, worldId);
    sqlite3_bind_int(statement.get(), 2, account);
    if (sqlite3_step(statement.get()) != SQLITE_ROW) return std::nullopt;
    return sqlite3_column_int(statement.get(), 0);
}

int sentThisTurn(sqlite3* db, int worldId, int sender, int turn) {
    return firstInt(db, "SELECT COUNT(*) FROM messages WHERE world_id = ?1 AND sender_id = ?2 AND turn_number = ?3",
                    {worldId, sender, turn});
}

int turnOf(sqlite3* db, int worldId) { return firstInt(db, "SELECT turn_number FROM worlds WHERE id = ?1", {worldId}); }

int stateOfFilter(int filter) { return filter == kReceivedFilter || filter == kSentFilter ? filter : 0; }

}  // namespace

Answer sendMessage(sqlite3* db, int actor, const SentMessage& message) {
    if (!worldExists(db, message.worldId)) return {kNoSuchWorld, {}};
    auto senderCountry = seatCountry(db, message.worldId, actor);
    auto receiverCountry = seatCountry(db, message.worldId, message.receiverId);
    if (message.senderId != actor || !senderCountry || !receiverCountry || message.receiverId == actor)
        return {kMessageRefused, {}};
    if (!cannedMessage(message.messageId) || !fitsItsCountry(message)) return {kMessageRefused, {}};
    int turn = turnOf(db, message.worldId);
    if (sentThisTurn(db, message.worldId, actor, turn) >= kMessagesPerTurn) return {kTooManyMessages, {}};
    Statement insert = prepare(db,
                               "INSERT INTO messages (world_id, sender_id, receiver_id, message_id, country, sent_at,"
                               " sender_country, receiver_country, turn_number)"
                               " VALUES (?1, ?2, ?3, ?4, ?5, (SELECT now FROM clock WHERE id = 1), ?6, ?7, ?8)");
    sqlite3_bind_int(insert.get(), 1, message.worldId);
    sqlite3_bind_int(insert.get(), 2, actor);
    sqlite3_bind_int(insert.get(), 3, message.receiverId);
    sqlite3_bind_int(insert.get(), 4, message.messageId);
    sqlite3_bind_int(insert.get(), 5, message.country);
    sqlite3_bind_int(insert.get(), 6, *senderCountry);
    sqlite3_bind_int(insert.get(), 7, *receiverCountry);
    sqlite3_bind_int(insert.get(), 8, turn);
    stepDone(db, insert.get());
    return {kDone, {}};
}

Answer messagesList(sqlite3* db, int actor, int worldId, int filter, int page) {
    if (!worldExists(db, worldId) || !seatCountry(db, worldId, actor)) return {kNoSuchWorld, {}};
    // A player reads the messages he sent or received, newest first.
    constexpr const char* kMine =
        " FROM messages WHERE world_id = ?1"
        " AND ((?3 IN (0, 2) AND receiver_id = ?2) OR (?3 IN (0, 3) AND sender_id = ?2))";
    int state = stateOfFilter(filter);
    int total = firstInt(db, (std::string("SELECT COUNT(*)") + kMine).c_str(), {worldId, actor, state});

    Statement statement = prepare(db, (std::string("SELECT id, sender_id, receiver_id, message_id, country,"
                                                   " sender_country, receiver_country") +
                                       kMine + " ORDER BY id DESC LIMIT ?4 OFFSET ?5")
                                          .c_str());
    sqlite3_bind_int(statement.get(), 1, worldId);
    sqlite3_bind_int(statement.get(), 2, actor);
    sqlite3_bind_int(statement.get(), 3, state);
    sqlite3_bind_int(statement.get(), 4, kPageSize);
    sqlite3_bind_int64(statement.get(), 5, pageOffset(page, kPageSize));
    ordered_json rows = ordered_json::array();
    sqlite3_stmt* row = statement.get();
    while (sqlite3_step(row) == SQLITE_ROW) {
        int sender = sqlite3_column_int(row, 1);
        int receiver = sqlite3_column_int(row, 2);
        ordered_json message{{"id", sqlite3_column_int(row, 0)},
                             {"mSenderID", sender},
                             {"mReceiverID", receiver},
                             {"mMessage", sqlite3_column_int(row, 3)},
                             {"mCountry", sqlite3_column_int(row, 4)},
                             {"mStatus", 0},
                             {"countrySelectSender", sqlite3_column_int(row, 5)},
                             {"countrySelectReceiver", sqlite3_column_int(row, 6)}};
        // The profile that comes with a message is the other side's.
        addMessageProfile(message, profileOf(db, sender == actor ? receiver : sender, actor));
        rows.push_back(std::move(message));
    }
    return {kDone, pagePayload("totalMessages", total, "MessagesData", std::move(rows))};
}

}  // namespace test_server::social
