#include "game_routes.h"

#include "actor_requests.h"
#include "game_store.h"

namespace test_server {
namespace {

int world(const httplib::Request& request) { return intField(request, "worldID"); }

UploadedTurn uploadedTurn(const httplib::Request& request) {
    UploadedTurn turn;
    for (int seat = 1; seat <= kSeatCount; ++seat) {
        turn.statuses[static_cast<std::size_t>(seat - 1)] =
            intField(request, ("playerStatus" + std::to_string(seat)).c_str());
    }
    turn.gameData = request.get_param_value("gameData");
    return turn;
}

StatusReport statusReport(const httplib::Request& request) {
    return {intField(request, "playerID"), intField(request, "playerStatus"), intField(request, "conquestCountry")};
}

}  // namespace

void installGameRoutes(httplib::Server& server, ServerParts parts) {
    using Request = httplib::Request;
    postActorRoute(server, parts, "/sp/android_multiplayer_game_check.php",
                   [](const Request& r, int account, sqlite3* db) { return checkGame(db, account, world(r)); });
    postActorRoute(server, parts, "/sp/android_multiplayer_game_create.php",
                   [](const Request& r, int account, sqlite3* db) {
                       return createGame(db, account, world(r), r.get_param_value("gameData"));
                   });
    postActorRoute(server, parts, "/sp/android_multiplayer_game_get_data.php",
                   [](const Request& r, int account, sqlite3* db) { return getGameData(db, account, world(r)); });
    postActorRoute(server, parts, "/sp/android_multiplayer_game_update_data.php",
                   [](const Request& r, int account, sqlite3* db) {
                       return updateGameData(db, account, world(r), uploadedTurn(r));
                   });
    postActorRoute(server, parts, "/sp/android_multiplayer_game_update_player_status.php",
                   [](const Request& r, int account, sqlite3* db) {
                       return updatePlayerStatus(db, account, world(r), statusReport(r));
                   });
    if (!parts.testControls) return;
    // POST /control/advance with form field seconds: the turn clock moves on.
    postForm(server, "/control/advance", [parts](const Request& request, httplib::Response& response) {
        parts.store.locked([&](sqlite3* db) { advanceClock(db, intField(request, "seconds")); });
        response.set_content("ok", "text/plain");
    });
}

}  // namespace test_server
