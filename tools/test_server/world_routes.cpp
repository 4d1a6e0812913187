#include "world_routes.h"

#include "actor_requests.h"

namespace test_server {
namespace {

WorldOptions worldOptions(const httplib::Request& request) {
    return {intField(request, "humanPlayers"),       intField(request, "AIPlayers"),
            intField(request, "AIAggressiveness"),   intField(request, "turnTime"),
            intField(request, "scenario"),           intField(request, "winConditions"),
            intField(request, "removeWMD"),          intField(request, "removeUnitedNations"),
            request.get_param_value("worldPassword")};
}

SearchCriteria searchCriteria(const httplib::Request& request) {
    return {intField(request, "searchOption"),      intField(request, "searchWorldID"),
            intField(request, "searchPlayerID"),    intField(request, "searchNumPlayers"),
            intField(request, "searchScenario"),    intField(request, "searchTurnTime"),
            intField(request, "searchWinCondition")};
}

std::array<int, kSeatCount> seatCountries(const httplib::Request& request) {
    std::array<int, kSeatCount> countries{};
    for (int seat = 1; seat <= kSeatCount; ++seat) {
        countries[static_cast<std::size_t>(seat - 1)] =
            intField(request, ("countrySelect" + std::to_string(seat)).c_str());
    }
    return countries;
}

int world(const httplib::Request& request) { return intField(request, "worldID"); }

}  // namespace

void installWorldRoutes(httplib::Server& server, ServerParts parts) {
    using Request = httplib::Request;
    postActorRoute(
        server, parts, "/sp/android_multiplayer_world_create.php",
        [](const Request& r, int account, sqlite3* db) { return createWorld(db, account, worldOptions(r)); });
    postActorRoute(server, parts, "/sp/android_multiplayer_world_join.php",
                   [](const Request& r, int account, sqlite3* db) {
                       return joinWorld(db, account, world(r), r.get_param_value("worldPassword"));
                   });
    postActorRoute(server, parts, "/sp/android_multiplayer_world_reload.php",
                   [](const Request& r, int account, sqlite3* db) { return reloadWorld(db, account, world(r)); });
    postActorRoute(server, parts, "/sp/android_multiplayer_world_select_country.php",
                   [](const Request& r, int account, sqlite3* db) {
                       return selectCountry(db, account, world(r), intField(r, "selectedCountry"));
                   });
    postActorRoute(server, parts, "/sp/android_multiplayer_world_repair_duplicate.php",
                   [](const Request& r, int account, sqlite3* db) {
                       return repairDuplicates(db, account, world(r), seatCountries(r));
                   });
    postActorRoute(server, parts, "/sp/android_multiplayer_world_delete.php",
                   [](const Request& r, int account, sqlite3* db) { return deleteWorld(db, account, world(r)); });
    postActorRoute(server, parts, "/sp/android_multiplayer_world_leave.php",
                   [](const Request& r, int account, sqlite3* db) { return leaveWorld(db, account, world(r)); });
    postActorRoute(server, parts, "/sp/android_multiplayer_world_kick.php",
                   [](const Request& r, int account, sqlite3* db) {
                       return kickPlayer(db, account, world(r), intField(r, "playerIDKick"));
                   });
    postActorRoute(
        server, parts, "/sp/android_multiplayer_worlds_search.php",
        [](const Request& r, int account, sqlite3* db) { return searchWorlds(db, account, searchCriteria(r)); });
    postActorRoute(server, parts, "/sp/android_multiplayer_worlds_continue_play.php",
                   [](const Request&, int account, sqlite3* db) { return continuePlayWorlds(db, account); });
}

}  // namespace test_server
