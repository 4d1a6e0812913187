#pragma once
// A game request made by an account: the device's account is the actor, and the request's own work
// runs under the store's lock and answers an Outcome, which becomes the reply (faults applied).
#include <httplib.h>

#include "route_helpers.h"
#include "world_store.h"

namespace test_server {

// "success" of a request from a device that never connected: it has no account to act as.
inline constexpr int kUnknownDevice = 42;

template <typename Work>
inline void answerActorRequest(ServerParts parts, const httplib::Request& request, httplib::Response& response,
                               Work work) {
    answerGameRequest(parts, request, response, true, [&](const std::optional<Fault>& fault) {
        std::optional<int> account = parts.store.accountIdOfDevice(request.get_param_value("deviceUniqueID"));
        if (!account) return composeReply({{"success", kUnknownDevice}}, nullptr, parts.secrets, fault);
        Outcome outcome = parts.store.locked([&](sqlite3* db) { return work(*account, db); });
        nlohmann::ordered_json top{{"success", outcome.success}};
        if (outcome.data) top["data"] = *outcome.data;
        return composeReply(std::move(top), outcome.payload ? &*outcome.payload : nullptr, parts.secrets, fault);
    });
}

// work(world) for the request's "worldID"; the refusal noSuchWorld, the route's own code for a
// world that is none, when it is no number.
template <typename Work>
inline Outcome inWorld(const httplib::Request& request, int noSuchWorld, Work work) {
    auto world = intField(request, "worldID");
    if (!world) return {noSuchWorld, {}, {}};
    return work(*world);
}

// Registers a POST route of the game answered by work(request, account, db).
template <typename Work>
inline void postActorRoute(httplib::Server& server, ServerParts parts, const char* path, Work work) {
    postForm(server, path, [parts, work](const httplib::Request& request, httplib::Response& response) {
        answerActorRequest(parts, request, response,
                           [&](int account, sqlite3* db) { return work(request, account, db); });
    });
}

}  // namespace test_server
