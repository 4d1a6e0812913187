/*
 * Defines four requests that send numbers from the handler's current selection and read back only
 * a status. The frame calls the field functions while it starts a request, so a selection changed
 * later does not alter the form already built. Each definition is a function-local static, built
 * on the first call, which keeps the pointers held by the frame valid.
 */
#include "net/social_requests.h"
#include "net/form_encoding.h"

#include <string>

#include "net/screen_flags.h"
#include "state/zimo_handler.h"

namespace net {

namespace {

using H = Zimo_Handler;

void inviteFields(const RequestContext& context, std::vector<FormField>& form) {
    addDecimal(form, "invitePlayerID", context.handler.selectedPlayerID);
}

void approvedFields(const RequestContext& context, std::vector<FormField>& form) {
    addDecimal(form, "approvedPlayerID", context.handler.selectedFriendID);
}

void removeFields(const RequestContext& context, std::vector<FormField>& form) {
    addDecimal(form, "removePlayerID", context.handler.selectedFriendID);
}

// The message travels as its number, selectedMessage, not as text. The sender and receiver are
// taken from their own selections, so all five must be set before the request starts.
void messageFields(const RequestContext& context, std::vector<FormField>& form) {
    const H& h = context.handler;
    addDecimal(form, "worldID", h.selectedWorldID);
    addDecimal(form, "mSenderID", h.selectedSenderID);
    addDecimal(form, "mReceiverID", h.selectedReceiverID);
    addDecimal(form, "mMessage", h.selectedMessage);
    addDecimal(form, "mCountry", h.selectedCountry);
}

// Any reply to a sent message tells the composer, which then reads the status: one that could
// not be read leaves the status as the composer set it, and the composer stays open.
void noteMessageReply(RequestContext&) { MessageComposerFlags::messageSent = true; }

}  // namespace

const RequestDefinition& friendsSendInviteRequest() {
    static const RequestDefinition request{
        .path = "/sp/android_multiplayer_friend_send_invite.php",
        .status = &H::friendsSendInviteStatus,
        .unused = &H::friendsSendInviteUnused,
        .ownFields = inviteFields,
    };
    return request;
}

const RequestDefinition& friendApprovedRequest() {
    static const RequestDefinition request{
        .path = "/sp/android_multiplayer_friend_approved.php",
        .status = &H::friendsApprovedStatus,
        .unused = &H::friendsApprovedUnused,
        .ownFields = approvedFields,
    };
    return request;
}

const RequestDefinition& friendRemoveRequest() {
    static const RequestDefinition request{
        .path = "/sp/android_multiplayer_friend_remove.php",
        .status = &H::friendsRemoveStatus,
        .unused = &H::friendsRemoveUnused,
        .ownFields = removeFields,
    };
    return request;
}

// replyArrived, unlike finalStep, also runs for a reply that could not be read. After a connection
// failure neither runs: messageSent is not raised, and serverCallErrorCheck is set instead.
const RequestDefinition& messageSendRequest() {
    static const RequestDefinition request{
        .path = "/sp/android_multiplayer_message_sent.php",
        .status = &H::messageSendStatus,
        .unused = &H::messageSendUnused,
        .ownFields = messageFields,
        .replyArrived = noteMessageReply,
    };
    return request;
}

}  // namespace net
