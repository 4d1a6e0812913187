#pragma once
// What one server request adds to the frame every request shares (RequestFrame): its path, its
// own form fields, its status field and the reason field beside it, when its reply is read
// further than "success", the key table that reading goes through, a reader for the rest, and a
// final step.
//
// Adding a request: write its definition next to its kin (profile_requests.cpp shows the
// pattern), a starter on the handler that clears serverCallErrorCheck and its reason field and
// calls the client, and the client's operation that starts the definition.
#include <functional>
#include <nlohmann/json.hpp>
#include <span>
#include <string_view>
#include <variant>
#include <vector>

#include "net/reply_keys.h"
#include "net/transport.h"
#include "state/reply_unused.h"

class Zimo_Handler;
struct OnlineFields;
class SaveManager;
namespace engine {
class ApplicationService;
class DebugLog;
}  // namespace engine

namespace net {

// What a request reads its form fields from and its final step writes to.
struct RequestContext {
    Zimo_Handler& handler;
    SaveManager* saves = nullptr;                     // null: no settings record to read or write
    const engine::ApplicationService* app = nullptr;  // null: no screen to describe
    engine::DebugLog* log = nullptr;                  // the frame's log, for a request's own diagnostics
};

using HandlerKey = ReplyKey<Zimo_Handler>;

// What a reader of the rest of a reply hands back: the step that stores what it read, or why the
// reply is not usable (nothing of it is stored then, not even the status).
using ReplyStore = std::function<void(RequestContext& context)>;
using ReplyRest = std::variant<ReplyStore, ReplyUnused>;

enum class ReplyKeysIn {
    nothing,   // "success" only
    topLevel,  // plain members beside "success"
    payload,   // the enciphered "user" member
};

struct RequestDefinition {
    std::string_view path;  // appended to the base address
    // The version check's form: a GET without fields and without the access code.
    bool plainGet = false;
    int OnlineFields::*status = nullptr;
    ReplyUnused OnlineFields::*unused = nullptr;
    // Runs before the form is built; anything but ReplyUnused::none keeps the request from being
    // sent, and it ends on the next poll with that reason (serverCallErrorCheck set).
    ReplyUnused (*prepare)(RequestContext& context) = nullptr;
    // The request's own fields, between the leading and the trailing ones.
    void (*ownFields)(const RequestContext& context, std::vector<FormField>& form) = nullptr;
    // Runs when the form has been built, just before it is handed to the transport.
    void (*posted)(RequestContext& context) = nullptr;
    // Where the keys are, and for which statuses they are read (null: status 1).
    ReplyKeysIn keysIn = ReplyKeysIn::nothing;
    bool (*readsKeys)(int status) = nullptr;
    std::span<const HandlerKey> keys;
    // Reads what a key table cannot hold (the seats of a world, the rows of a list, a game state)
    // from the same source as the keys (source) or from the whole reply (reply), after every key
    // has read; its store step runs after the keys are written, before the final step.
    ReplyRest (*readRest)(const nlohmann::json& source, const nlohmann::json& reply, const RequestContext& context,
                          int status) = nullptr;
    // Runs after a stored reply, in the same resumption.
    void (*finalStep)(RequestContext& context, int status) = nullptr;
    // Runs for every reply that came, stored or not (never after a connection failure), last.
    void (*replyArrived)(RequestContext& context) = nullptr;
};

}  // namespace net
