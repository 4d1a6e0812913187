#pragma once
// The requests between players: friendships and canned messages. Each reads "success" only.
#include "net/request_definition.h"

namespace net {

// The invitation goes to the player whose card is open (selectedPlayerID).
const RequestDefinition& friendsSendInviteRequest();
// Approval and removal apply to the chosen friend row (selectedFriendID), 0 included.
const RequestDefinition& friendApprovedRequest();
const RequestDefinition& friendRemoveRequest();
// One canned message of the selected world, as numbers only.
const RequestDefinition& messageSendRequest();

}  // namespace net
