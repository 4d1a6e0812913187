// The finished worlds a player held a seat in, newest first, each as the whole world record with
// its eight seat blocks.
#include "social_profile.h"
#include "social_store.h"
#include "sql.h"
#include "world_store.h"

namespace test_server::social {
namespace {

using nlohmann::ordered_json;

constexpr int kPageSize = 5;
constexpr int kSeats = 8;
// A seat's final status in a drawn world; the world then shows the draw mark as its winner and as
// its game state.
constexpr int kSeatDrew = 4;

// Asks for each seat number in turn rather than for all rows of the world, so a seat without a row
// still gets its block, filled with zeros and an empty profile.
void addSeats(sqlite3* db, ordered_json& world, int worldId, int viewer) {
    Statement statement = prepare(db, "SELECT account_id, country, score FROM seats WHERE world_id = ?1 AND seat = ?2");
    for (int seat = 1; seat <= kSeats; ++seat) {
        // A statement that has been stepped must be reset before SQLite accepts new bindings, and
        // the one statement serves all the seats.
        sqlite3_reset(statement.get());
        sqlite3_bind_int(statement.get(), 1, worldId);
        sqlite3_bind_int(statement.get(), 2, seat);
        int account = 0, country = 0, score = 0;
        // A seat row whose account_id is NULL reads as account 0. It keeps its country and score,
        // while profileOf returns the empty profile for it.
        if (sqlite3_step(statement.get()) == SQLITE_ROW) {
            account = sqlite3_column_int(statement.get(), 0);
            country = sqlite3_column_int(statement.get(), 1);
            score = sqlite3_column_int(statement.get(), 2);
        }
        addSeatProfile(world, seat, country, score, profileOf(db, account, viewer));
    }
}

}  // namespace

Answer worldsHistory(sqlite3* db, int actor, int page) {
    // Joins worlds just as the page query does, so a history row whose world no longer exists is
    // not counted.
    int total = firstInt(
        db, "SELECT COUNT(*) FROM history h JOIN worlds w ON w.id = h.world_id WHERE h.account_id = ?1", {actor});

    // The columns are read by position: 0 is the world's id, 13 its winner and 16 the player's
    // final status. A column added before these shifts the indexes used in the loop. The id in the
    // ORDER BY settles worlds that ended at the same time.
    Statement statement =
        prepare(db,
                "SELECT w.id, w.creator_id, w.ai_aggressiveness, w.turn_time, w.scenario,"
                " w.win_conditions, w.remove_wmd, w.remove_united_nations,"
                " w.password_hash IS NOT NULL, w.players_total,"
                " (SELECT COUNT(*) FROM seats s WHERE s.world_id = w.id AND s.account_id IS NOT NULL),"
                " w.game_started, w.turn_number, w.winner_id, w.winner_conquests, h.ended_at, h.status"
                " FROM history h JOIN worlds w ON w.id = h.world_id WHERE h.account_id = ?1"
                " ORDER BY h.ended_at DESC, w.id DESC LIMIT ?2 OFFSET ?3");
    sqlite3_bind_int(statement.get(), 1, actor);
    sqlite3_bind_int(statement.get(), 2, kPageSize);
    sqlite3_bind_int64(statement.get(), 3, pageOffset(page, kPageSize));
    sqlite3_stmt* row = statement.get();
    ordered_json worlds = ordered_json::array();
    while (sqlite3_step(row) == SQLITE_ROW) {
        // Either sign is enough: the player's own final status or the draw mark stored as the
        // world's winner.
        bool drawn = sqlite3_column_int(row, 16) == kSeatDrew || sqlite3_column_int(row, 13) == kDrawMark;
        int worldId = sqlite3_column_int(row, 0);
        ordered_json world = ordered_json::object();
        putWorldValues(row, kWorldKeys.size(), world);
        if (drawn) {
            // Set after putWorldValues so that these values stand. Assigning to a key that
            // ordered_json already holds replaces the value and leaves the key in its place.
            world["gameStarted"] = kSeatDrew;
            world["worldWinner"] = kDrawMark;
        }
        addSeats(db, world, worldId, actor);
        worlds.push_back(std::move(world));
    }
    return {kDone, pagePayload("totalWorlds", total, "WorldsData", std::move(worlds))};
}

}  // namespace test_server::social
