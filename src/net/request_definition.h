#pragma once
// What one server request adds to the frame every request shares (RequestFrame): its path, its
// own form fields, its status field and the reason field beside it, when its reply is read
// further than "success", the key table that reading goes through, and a final step.
//
// Adding a request: write its definition next to its kin (profile_requests.cpp shows the
// pattern), a starter on the handler that clears serverCallErrorCheck and its reason field and
// calls the client, and the client's operation that starts the definition.
#include <span>
#include <string_view>
#include <vector>

#include "net/reply_keys.h"
#include "net/transport.h"
#include "state/reply_unused.h"

class Zimo_Handler;
class SaveManager;
namespace engine {
class ApplicationService;
}

namespace net {

// What a request reads its form fields from and its final step writes to.
struct RequestContext {
    Zimo_Handler& handler;
    SaveManager* saves = nullptr;                     // null: no settings record to read or write
    const engine::ApplicationService* app = nullptr;  // null: no screen to describe
};

using HandlerKey = ReplyKey<Zimo_Handler>;

enum class ReplyKeysIn {
    nothing,   // "success" only
    topLevel,  // plain members beside "success"
    payload,   // the enciphered "user" member
};

struct RequestDefinition {
    std::string_view path;  // appended to the base address
    // The version check's form: a GET without fields and without the access code.
    bool plainGet = false;
    int Zimo_Handler::*status = nullptr;
    ReplyUnused Zimo_Handler::*unused = nullptr;
    // The request's own fields, between the leading and the trailing ones.
    void (*ownFields)(const RequestContext& context, std::vector<FormField>& form) = nullptr;
    // Where the keys are, and for which statuses they are read (null: status 1).
    ReplyKeysIn keysIn = ReplyKeysIn::nothing;
    bool (*readsKeys)(int status) = nullptr;
    std::span<const HandlerKey> keys;
    // Runs after a stored reply, in the same resumption.
    void (*finalStep)(RequestContext& context, int status) = nullptr;
};

}  // namespace net
