#pragma once
// The requests that change who is in an online world before it starts. Each sends the current
// world (worldID) and reads "success" only.
#include "net/request_definition.h"

namespace net {

const RequestDefinition& deleteWorldRequest();
const RequestDefinition& worldLeaveRequest();
// Also sends the player of the seat being removed (selectedPlayerKick).
const RequestDefinition& worldKickRequest();

}  // namespace net
