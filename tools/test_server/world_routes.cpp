/*
 * Connects the world addresses of the HTTP server to the functions of the world store. A handler
 * turns the form's text fields into numbers and passes them on with the asking account and the
 * connection; the rules of the game's worlds are checked in the store functions. A field that
 * cannot be read is answered here, with the same refusal code the store uses for a bad value, so
 * the device sees one kind of answer for both.
 */
#include "world_routes.h"

#include <array>
#include <optional>

#include "actor_requests.h"

namespace test_server {
namespace {

using Request = httplib::Request;

// The create form's choices; nothing when one is no number, which the server takes for a choice
// out of range.
std::optional<WorldOptions> worldOptions(const Request& request) {
    WorldOptions options;
    // Pairs each form field with the member it fills. A new numeric option needs a line here and
    // the array's size raised; its range is checked later, in createWorld.
    const std::array<std::pair<const char*, int WorldOptions::*>, 8> fields{{
        {"humanPlayers", &WorldOptions::humanPlayers},
        {"AIPlayers", &WorldOptions::aiPlayers},
        {"AIAggressiveness", &WorldOptions::aiAggressiveness},
        {"turnTime", &WorldOptions::turnTime},
        {"scenario", &WorldOptions::scenario},
        {"winConditions", &WorldOptions::winConditions},
        {"removeWMD", &WorldOptions::removeWMD},
        {"removeUnitedNations", &WorldOptions::removeUnitedNations},
    }};
    for (const auto& [name, field] : fields) {
        auto value = intField(request, name);
        if (!value) return std::nullopt;
        options.*field = *value;
    }
    // A field that was not sent reads as an empty string, which createWorld takes as a world
    // without a password.
    options.password = request.get_param_value("worldPassword");
    return options;
}

// The search's criteria. A criterion that is no number, or the chosen criterion's value that is
// none, finds no world, as an unknown criterion does.
SearchCriteria searchCriteria(const Request& request) {
    // Matches no case in searchWorlds, whose default branch then finds nothing.
    constexpr int kNoCriterion = -1;
    // The order matters: the entry at index k belongs to search option k + 1, which is how the
    // loop below tells whether an unreadable field is the chosen one.
    const std::array<std::pair<const char*, int SearchCriteria::*>, 6> values{{
        {"searchWorldID", &SearchCriteria::worldId},
        {"searchPlayerID", &SearchCriteria::playerId},
        {"searchNumPlayers", &SearchCriteria::numPlayers},
        {"searchScenario", &SearchCriteria::scenario},
        {"searchTurnTime", &SearchCriteria::turnTime},
        {"searchWinCondition", &SearchCriteria::winConditions},
    }};
    SearchCriteria criteria;
    criteria.option = intField(request, "searchOption").value_or(kNoCriterion);
    for (std::size_t k = 0; k < values.size(); ++k) {
        auto value = intField(request, values[k].first);
        if (value) {
            // With searchOption 4 an unreadable searchScenario (k = 3) cancels the search, while
            // an unreadable searchTurnTime (k = 4) is passed over and its member keeps its
            // default.
            criteria.*values[k].second = *value;
        } else if (criteria.option == static_cast<int>(k) + 1) {
            criteria.option = kNoCriterion;
        }
    }
    return criteria;
}

// Every seat's "countrySelect…"; nothing when one is no number, which is no country.
std::optional<std::array<int, kSeatCount>> seatCountries(const Request& request) {
    std::array<int, kSeatCount> countries{};
    // Seats count from 1 in the field names and from 0 in the array: "countrySelect3" lands at
    // index 2.
    for (int seat = 1; seat <= kSeatCount; ++seat) {
        auto country = intField(request, ("countrySelect" + std::to_string(seat)).c_str());
        // One unreadable field rejects the whole set, even when it belongs to another seat than
        // the sender's.
        if (!country) return std::nullopt;
        countries[static_cast<std::size_t>(seat - 1)] = *country;
    }
    return countries;
}

}  // namespace

// Adds the handlers to the server. The routes about one existing world go through inWorld, which
// is given that route's own kNoSuchWorld code, since the refusal codes are grouped by operation.
void installWorldRoutes(httplib::Server& server, ServerParts parts) {
    postActorRoute(server, parts, "/sp/android_multiplayer_world_create.php",
                   [](const Request& r, int account, sqlite3* db) -> Outcome {
                       auto options = worldOptions(r);
                       // The return type is spelled out on this lambda because a braced list gives
                       // the compiler no type to deduce.
                       if (!options) return {create_refusal::kBadOptions, {}, {}};
                       return createWorld(db, account, *options);
                   });
    postActorRoute(server, parts, "/sp/android_multiplayer_world_join.php",
                   [](const Request& r, int account, sqlite3* db) {
                       return inWorld(r, join_refusal::kNoSuchWorld, [&](int world) {
                           return joinWorld(db, account, world, r.get_param_value("worldPassword"));
                       });
                   });
    postActorRoute(
        server, parts, "/sp/android_multiplayer_world_reload.php", [](const Request& r, int account, sqlite3* db) {
            return inWorld(r, seat_refusal::kNoSuchWorld, [&](int world) { return reloadWorld(db, account, world); });
        });
    postActorRoute(server, parts, "/sp/android_multiplayer_world_select_country.php",
                   [](const Request& r, int account, sqlite3* db) {
                       return inWorld(r, seat_refusal::kNoSuchWorld, [&](int world) -> Outcome {
                           auto country = intField(r, "selectedCountry");
                           // Unreadable and unknown countries get the same code; selectCountry
                           // gives it for a number that is no country.
                           if (!country) return {seat_refusal::kNoSuchCountry, {}, {}};
                           return selectCountry(db, account, world, *country);
                       });
                   });
    postActorRoute(server, parts, "/sp/android_multiplayer_world_repair_duplicate.php",
                   [](const Request& r, int account, sqlite3* db) {
                       return inWorld(r, seat_refusal::kNoSuchWorld, [&](int world) -> Outcome {
                           // The form carries the countries of all seats, though repairDuplicates
                           // applies just the one for the sender's seat.
                           auto countries = seatCountries(r);
                           if (!countries) return {seat_refusal::kNoSuchCountry, {}, {}};
                           return repairDuplicates(db, account, world, *countries);
                       });
                   });
    postActorRoute(
        server, parts, "/sp/android_multiplayer_world_delete.php", [](const Request& r, int account, sqlite3* db) {
            return inWorld(r, delete_refusal::kNoSuchWorld, [&](int world) { return deleteWorld(db, account, world); });
        });
    postActorRoute(
        server, parts, "/sp/android_multiplayer_world_leave.php", [](const Request& r, int account, sqlite3* db) {
            return inWorld(r, leave_refusal::kNoSuchWorld, [&](int world) { return leaveWorld(db, account, world); });
        });
    postActorRoute(server, parts, "/sp/android_multiplayer_world_kick.php",
                   [](const Request& r, int account, sqlite3* db) {
                       return inWorld(r, kick_refusal::kNoSuchWorld, [&](int world) -> Outcome {
                           auto player = intField(r, "playerIDKick");
                           // No readable player id is answered like a player without a seat in
                           // this world.
                           if (!player) return {kick_refusal::kNotInWorld, {}, {}};
                           return kickPlayer(db, account, world, *player);
                       });
                   });
    // No world id is required here, so inWorld is not used; an unreadable criterion ends in an
    // empty list and not in a refusal.
    postActorRoute(
        server, parts, "/sp/android_multiplayer_worlds_search.php",
        [](const Request& r, int account, sqlite3* db) { return searchWorlds(db, account, searchCriteria(r)); });
    // The request's fields are not read: the account alone decides the list.
    postActorRoute(server, parts, "/sp/android_multiplayer_worlds_continue_play.php",
                   [](const Request&, int account, sqlite3* db) { return continuePlayWorlds(db, account); });
}

}  // namespace test_server
