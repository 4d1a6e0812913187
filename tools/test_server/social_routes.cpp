/*
 * Connects the game's social requests to the functions that do the work on the store. Each game
 * route goes through serve, which finds the account of the asking device, runs the route's work
 * under the store's lock and composes the reply from the Answer. The route lambdas only read form
 * fields and turn a malformed number into the refusal code that fits the route. The rules about
 * friendships, messages and contact addresses are left to the functions they call. One control
 * route stands outside this path and exists only when test controls are on.
 */
#include "social_routes.h"

#include <array>
#include <functional>
#include <utility>

#include "route_helpers.h"
#include "social_store.h"

namespace test_server {
namespace {

using nlohmann::ordered_json;
using social::Answer;

// The work of one route for the asking device's account, run under the store's lock.
using AccountWork = std::function<Answer(sqlite3*, int actor, const httplib::Request&)>;

// Every route of this kind answers for the device's account; a device that never connected gets
// unknownAccount, the code whose message fits on the screen that asked.
void serve(httplib::Server& server, ServerParts parts, const char* path, int unknownAccount, AccountWork work) {
    // The handler is called long after serve has returned, so it holds its own copy of parts and
    // takes over work instead of referring to the parameters.
    postForm(
        server, path,
        [parts, unknownAccount, work = std::move(work)](const httplib::Request& request, httplib::Response& response) {
            answerGameRequest(parts, request, response, true, [&](const std::optional<Fault>& fault) {
                // Starts as the refusal and is replaced only when the device has an account, so
                // work never runs without a valid actor.
                Answer answer{unknownAccount, {}};
                if (auto actor = parts.store.accountIdOfDevice(request.get_param_value("deviceUniqueID"))) {
                    // The lock covers the whole work. A check and the write that depends on it,
                    // such as friendshipState followed by setSide in inviteFriend, are therefore
                    // not interleaved with other work run through locked.
                    answer = parts.store.locked([&](sqlite3* db) { return work(db, *actor, request); });
                }
                // A null pointer stands for an answer without a payload, as refusals are. The
                // pointer leads into answer, which must stay alive until composeReply has
                // returned.
                const ordered_json* payload = answer.payload ? &*answer.payload : nullptr;
                return composeReply({{"success", answer.code}}, payload, parts.secrets, fault);
            });
        });
}

// The fields of a message after its world; one that is no number refuses the message.
const std::array<std::pair<const char*, int social::SentMessage::*>, 4> kMessageFields{{
    {"mSenderID", &social::SentMessage::senderId},
    {"mReceiverID", &social::SentMessage::receiverId},
    {"mMessage", &social::SentMessage::messageId},
    {"mCountry", &social::SentMessage::country},
}};

// work(other) for the player the form names; the refusal of no such player when it is no number.
template <typename Work>
Answer withPlayer(const httplib::Request& request, const char* name, Work work) {
    // Only the form of the number is checked here. Whether such a player exists, and is not the
    // actor himself, is decided by the function that work calls.
    auto other = intField(request, name);
    if (!other) return {social::kNoSuchPlayer, {}};
    return work(*other);
}

// The nickname route has its own code for an unknown account, while the two contact routes share
// one.
void installProfileRoutes(httplib::Server& server, ServerParts parts) {
    serve(server, parts, "/sp/android_multiplayer_edit_nickname.php", social::kNicknameUnknownAccount,
          [](sqlite3* db, int actor, const httplib::Request& request) {
              return social::changeNickname(db, actor, request.get_param_value("nickname"));
          });
    serve(server, parts, "/sp/android_multiplayer_notifications_contact_allow1.php", social::kContactUnknownAccount,
          [](sqlite3* db, int actor, const httplib::Request& request) {
              return social::registerContactAddress(db, actor, request.get_param_value("contactOption"));
          });
    serve(server, parts, "/sp/android_multiplayer_notifications_contact_allow2.php", social::kContactUnknownAccount,
          [](sqlite3* db, int actor, const httplib::Request& request) {
              auto option = intField(request, "contactAllow");
              // A value that is no number gets the refusal for an unknown option, since
              // chooseContactOption takes an int and could not be told that the field was
              // unreadable.
              if (!option) return Answer{social::kNoSuchContactOption, {}};
              return social::chooseContactOption(db, actor, *option);
          });
    // Everything below this line is registered only with test controls on. A route meant for the
    // game has to be added above it.
    if (!parts.testControls) return;
    // The link of the confirmation mail, which no test can follow: form field "deviceUniqueID".
    postForm(server, "/control/confirmContact", [parts](const httplib::Request& request, httplib::Response& response) {
        // This handler does not use serve: it answers with an HTTP status and plain text instead
        // of a composed game reply, so it looks up the account and takes the lock itself.
        auto actor = parts.store.accountIdOfDevice(request.get_param_value("deviceUniqueID"));
        // The && skips the store when the device has no account, so an unknown device and an
        // account with nothing to confirm both end in 404.
        bool confirmed =
            actor && parts.store.locked([&](sqlite3* db) { return social::confirmContactAddress(db, *actor); });
        response.status = confirmed ? 200 : 404;
        response.set_content(confirmed ? "ok" : "no address awaiting confirmation", "text/plain");
    });
}

void installFriendRoutes(httplib::Server& server, ServerParts parts) {
    serve(server, parts, "/sp/android_multiplayer_friend_send_invite.php", social::kUnknownAccount,
          [](sqlite3* db, int actor, const httplib::Request& request) {
              // The inner lambda may capture by reference because withPlayer calls it before
              // returning, while db and actor are still in scope.
              return withPlayer(request, "invitePlayerID",
                                [&](int other) { return social::inviteFriend(db, actor, other); });
          });
    serve(server, parts, "/sp/android_multiplayer_friend_approved.php", social::kUnknownAccount,
          [](sqlite3* db, int actor, const httplib::Request& request) {
              return withPlayer(request, "approvedPlayerID",
                                [&](int other) { return social::approveFriend(db, actor, other); });
          });
    serve(server, parts, "/sp/android_multiplayer_friend_remove.php", social::kUnknownAccount,
          [](sqlite3* db, int actor, const httplib::Request& request) {
              return withPlayer(request, "removePlayerID",
                                [&](int other) { return social::removeFriend(db, actor, other); });
          });
    serve(server, parts, "/sp/android_multiplayer_friend_list_get.php", social::kUnknownAccount,
          [](sqlite3* db, int actor, const httplib::Request& request) {
              // The filter and the page are read with requiredIntField, so unlike the player ids
              // above they have no refusal code here. Their range is not checked either:
              // friendsList takes an unknown filter as every state, and pageOffset takes a page
              // below 1 as the first.
              return social::friendsList(db, actor, requiredIntField(request, "filterOption"),
                                         requiredIntField(request, "cPage"));
          });
    serve(server, parts, "/sp/android_multiplayer_players_list_get.php", social::kUnknownAccount,
          [](sqlite3* db, int actor, const httplib::Request& request) {
              return social::playersList(db, actor, requiredIntField(request, "filterOption"),
                                         requiredIntField(request, "cPage"));
          });
}

void installWorldSocialRoutes(httplib::Server& server, ServerParts parts) {
    // An unknown device gets the refused-message code here, where the two reading routes below use
    // kUnknownAccount.
    serve(server, parts, "/sp/android_multiplayer_message_sent.php", social::kMessageRefused,
          [](sqlite3* db, int actor, const httplib::Request& request) {
              // Read before the other fields because it has its own refusal: a form with both a
              // bad world and a bad receiver is answered with kNoSuchWorld.
              auto world = intField(request, "worldID");
              if (!world) return Answer{social::kNoSuchWorld, {}};
              social::SentMessage message{*world};
              // Fills the other four fields through their member pointers and stops at the first
              // that is no number, so sendMessage never gets a half-read message. The sender is
              // only what the form claims; sendMessage refuses it unless it equals actor.
              for (const auto& [name, field] : kMessageFields) {
                  auto value = intField(request, name);
                  if (!value) return Answer{social::kMessageRefused, {}};
                  message.*field = *value;
              }
              return social::sendMessage(db, actor, message);
          });
    serve(server, parts, "/sp/android_multiplayer_messages_get.php", social::kUnknownAccount,
          [](sqlite3* db, int actor, const httplib::Request& request) {
              auto world = intField(request, "worldID");
              if (!world) return Answer{social::kNoSuchWorld, {}};
              // messagesList itself checks that the actor holds a seat in the world, and gives the
              // same kNoSuchWorld as for a world that does not exist.
              return social::messagesList(db, actor, *world, requiredIntField(request, "filterOption"),
                                          requiredIntField(request, "cPage"));
          });
    serve(server, parts, "/sp/android_multiplayer_game_load_history.php", social::kUnknownAccount,
          [](sqlite3* db, int actor, const httplib::Request& request) {
              // The history has no filter, so the page is its only field.
              return social::worldsHistory(db, actor, requiredIntField(request, "cPage"));
          });
}

}  // namespace

// Each group receives parts by value and its handlers copy it again, so nothing here has to
// outlive the call on their account except what parts itself refers to.
void installSocialRoutes(httplib::Server& server, ServerParts parts) {
    installProfileRoutes(server, parts);
    installFriendRoutes(server, parts);
    installWorldSocialRoutes(server, parts);
}

}  // namespace test_server
