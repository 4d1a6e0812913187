/*
 * Describes the delete, leave and kick requests, each built once on the first call. They send
 * worldID, the field a stored world record fills in, where the requests in world_requests.cpp send
 * selectedWorldID. Their definitions name no reply keys and no store step, so by themselves they
 * leave the handler's seat fields unchanged.
 */
#include "net/world_seat_requests.h"

#include <string>

#include "state/zimo_handler.h"

namespace net {

namespace {

using H = Zimo_Handler;

void worldFields(const RequestContext& context, std::vector<FormField>& form) {
    form.push_back({"worldID", std::to_string(context.handler.worldID)});
}

// selectedPlayerKick has to be set before the form is built, as its value is read here.
void kickFields(const RequestContext& context, std::vector<FormField>& form) {
    worldFields(context, form);
    form.push_back({"playerIDKick", std::to_string(context.handler.selectedPlayerKick)});
}

}  // namespace

const RequestDefinition& deleteWorldRequest() {
    static const RequestDefinition request{
        .path = "/sp/android_multiplayer_world_delete.php",
        .status = &H::deleteWorldStatus,
        .unused = &H::deleteWorldUnused,
        .ownFields = worldFields,
    };
    return request;
}

const RequestDefinition& worldLeaveRequest() {
    static const RequestDefinition request{
        .path = "/sp/android_multiplayer_world_leave.php",
        .status = &H::worldLeaveStatus,
        .unused = &H::worldLeaveUnused,
        .ownFields = worldFields,
    };
    return request;
}

const RequestDefinition& worldKickRequest() {
    static const RequestDefinition request{
        .path = "/sp/android_multiplayer_world_kick.php",
        .status = &H::worldKickStatus,
        .unused = &H::worldKickUnused,
        .ownFields = kickFields,
    };
    return request;
}

}  // namespace net
