/*
 * Registers the HTTP routes of the test server. The version check and the connect request are
 * answered here, the world, game and social routes come from their own installers, and a catch-all
 * answers whatever else is asked under /sp/. Game replies pass through answerGameRequest and
 * composeReply, which receive the fault set for the request, if there is one. The control routes
 * let a test set those faults and release held requests, and they answer in plain text without
 * that path.
 */
#include "endpoints.h"

#include <nlohmann/json.hpp>

#include "game_routes.h"
#include "reply_faults.h"
#include "route_helpers.h"
#include "social_routes.h"
#include "world_routes.h"

namespace test_server {
namespace {

using nlohmann::ordered_json;

constexpr const char* kVersionCheckPath = "/sp/android_multiplayer_version_check.php";
constexpr const char* kConnectPath = "/sp/android_multiplayer_connect.php";

// Joins the account's own fields with the server-wide figures. The ordered JSON type writes the
// keys in the order listed here.
ordered_json connectPayload(const Account& account, const ServerFigures& figures) {
    return ordered_json{{"uID", account.id},
                        {"wins", account.wins},
                        {"losts", account.losts},
                        {"draws", account.draws},
                        {"score", account.score},
                        {"rank", account.rank},
                        {"inLobby", account.inLobby},
                        {"nickname", account.nickname},
                        {"contactAllow", account.contactAllow},
                        {"contactOption", account.contactOption},
                        {"numFriends", account.numFriends},
                        {"reputation", account.reputation},
                        {"totalPlayers", figures.totalPlayers},
                        {"totalActiveGames", figures.totalActiveGames}};
}

void installControl(httplib::Server& server, ServerParts parts) {
    // POST /control/fault with form fields path, count, kind and (for refuse) code.
    postForm(server, "/control/fault", [parts](const httplib::Request& request, httplib::Response& response) {
        auto kind = faultKindNamed(request.get_param_value("kind"));
        std::string path = request.get_param_value("path");
        // Both are checked before anything is stored, so a refused request leaves the faults as
        // they were.
        if (!kind || path.empty()) {
            response.status = 400;
            response.set_content("unknown fault kind or no path", "text/plain");
            return;
        }
        auto count = intField(request, "count");
        // A missing code counts as 0, but one that is present and no number is refused. The count
        // has no default: without it the answer is 400.
        auto code = request.has_param("code") ? intField(request, "code") : std::optional<int>(0);
        if (!count || !code) {
            response.status = 400;
            response.set_content("count or code is not a number", "text/plain");
            return;
        }
        parts.faults.set(path, Fault{*kind, *code}, *count);
        response.set_content("ok", "text/plain");
    });
    postForm(server, "/control/clear", [parts](const httplib::Request&, httplib::Response& response) {
        parts.faults.clear();
        response.set_content("ok", "text/plain");
    });
    postForm(server, "/control/release", [parts](const httplib::Request&, httplib::Response& response) {
        parts.holds.release();
        response.set_content("ok", "text/plain");
    });
    // Lets a test wait until a request is really held before it releases it.
    server.Get("/control/held", [parts](const httplib::Request&, httplib::Response& response) {
        response.set_content(std::to_string(parts.holds.held()), "text/plain");
    });
}

}  // namespace

void installRoutes(httplib::Server& server, ServerParts parts) {
    // The handlers capture a copy of parts, since they run long after this function has returned.
    server.Get(kVersionCheckPath, [parts](const httplib::Request& request, httplib::Response& response) {
        answerGameRequest(parts, request, response, false, [&](const std::optional<Fault>& fault) {
            ordered_json top{
                {"success", 1}, {"gameVersion", kNewestGameVersion}, {"countryCode", kLoopbackCountryCode}};
            return composeReply(std::move(top), nullptr, parts.secrets, fault);
        });
    });
    postForm(server, kConnectPath, [parts](const httplib::Request& request, httplib::Response& response) {
        answerGameRequest(parts, request, response, true, [&](const std::optional<Fault>& fault) {
            // Set by accountForDevice: it tells a new account from a known one and so picks the
            // success code below.
            bool made = false;
            Account account = parts.store.accountForDevice(request.get_param_value("deviceUniqueID"),
                                                           request.get_param_value("nickname"),
                                                           requiredIntField(request, "langID"), made);
            // The figures are read after the account is found or made, so they describe the store
            // with this player in it.
            ordered_json payload = connectPayload(account, parts.store.figures());
            ordered_json top{{"success", made ? kConnectNewAccount : kConnectKnownAccount}};
            return composeReply(std::move(top), &payload, parts.secrets, fault);
        });
    });
    installWorldRoutes(server, parts);
    installGameRoutes(server, parts);
    installSocialRoutes(server, parts);
    // Registered last: the library takes the first route that matches.
    auto notServedYet = [parts](const httplib::Request& request, httplib::Response& response) {
        answerGameRequest(parts, request, response, true, [&](const std::optional<Fault>& fault) {
            return composeReply({{"success", kNotServedYet}}, nullptr, parts.secrets, fault);
        });
    };
    // GET and POST are matched apart, so a POST to the version check path, which is registered for
    // GET, ends up here too.
    postForm(server, R"(/sp/.*)", notServedYet);
    server.Get(R"(/sp/.*)", notServedYet);
    // The control paths lie outside /sp/, so the catch-all can't take them although it is
    // registered first. Without testControls they don't exist at all.
    if (parts.testControls) installControl(server, parts);
}

}  // namespace test_server
