/*
 * Binds the POST paths of the game exchange to the store's functions: a handler has its world
 * resolved first, takes what else it needs from the form and returns the store function's Outcome.
 * The acting account and the database come from postActorRoute, and the handlers keep no state of
 * their own. The control path is added last, on condition, and reaches the database through
 * Store::locked instead.
 */
#include "game_routes.h"

#include "actor_requests.h"
#include "game_store.h"

namespace test_server {
namespace {

using Request = httplib::Request;

// The game routes share their refusal of a world that is none.
template <typename Work>
Outcome inWorld(const Request& request, Work work) {
    // The qualifier picks the three-argument helper of the enclosing namespace, not the template
    // being defined here.
    return test_server::inWorld(request, game_refusal::kNoSuchWorld, work);
}

UploadedTurn uploadedTurn(const Request& request) {
    UploadedTurn turn;
    for (int seat = 1; seat <= kSeatCount; ++seat) {
        const std::string name = "playerStatus" + std::to_string(seat);
        // Field numbers start at 1 and the array at 0, so playerStatus1 lands in statuses[0].
        turn.statuses[static_cast<std::size_t>(seat - 1)] = requiredIntField(request, name.c_str());
    }
    // A missing field reads as an empty string, which updateGameData refuses with kNoGameData once
    // the uploader is found to be on turn.
    turn.gameData = request.get_param_value("gameData");
    return turn;
}

// The status report, or its refusal: a player or a status that is no number is none.
Outcome reportStatus(sqlite3* db, int account, int world, const Request& request) {
    // The player is read before the status, so a report with both unreadable is refused for its
    // player.
    auto player = intField(request, "playerID");
    if (!player) return {game_refusal::kNoSuchPlayer, {}, {}};
    auto status = intField(request, "playerStatus");
    if (!status) return {game_refusal::kNoSuchStatus, {}, {}};
    return updatePlayerStatus(db, account, world, {*player, *status, requiredIntField(request, "conquestCountry")});
}

}  // namespace

void installGameRoutes(httplib::Server& server, ServerParts parts) {
    postActorRoute(server, parts, "/sp/android_multiplayer_game_check.php",
                   [](const Request& r, int account, sqlite3* db) {
                       return inWorld(r, [&](int world) { return checkGame(db, account, world); });
                   });
    postActorRoute(
        server, parts, "/sp/android_multiplayer_game_create.php", [](const Request& r, int account, sqlite3* db) {
            return inWorld(r, [&](int world) { return createGame(db, account, world, r.get_param_value("gameData")); });
        });
    postActorRoute(server, parts, "/sp/android_multiplayer_game_get_data.php",
                   [](const Request& r, int account, sqlite3* db) {
                       return inWorld(r, [&](int world) { return getGameData(db, account, world); });
                   });
    postActorRoute(
        server, parts, "/sp/android_multiplayer_game_update_data.php", [](const Request& r, int account, sqlite3* db) {
            return inWorld(r, [&](int world) { return updateGameData(db, account, world, uploadedTurn(r)); });
        });
    postActorRoute(server, parts, "/sp/android_multiplayer_game_update_player_status.php",
                   [](const Request& r, int account, sqlite3* db) {
                       return inWorld(r, [&](int world) { return reportStatus(db, account, world, r); });
                   });
    if (!parts.testControls) return;
    // POST /control/advance with form field seconds: the turn clock moves on.
    postForm(server, "/control/advance", [parts](const Request& request, httplib::Response& response) {
        const int seconds = requiredIntField(request, "seconds");
        // The handler outlives this function, so it holds its own copy of parts, whose store
        // member still refers to the caller's Store.
        parts.store.locked([&](sqlite3* db) { advanceClock(db, seconds); });
        response.set_content("ok", "text/plain");
    });
}

}  // namespace test_server
