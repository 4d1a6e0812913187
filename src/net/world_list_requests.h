#pragma once
// The world lists of the worlds lobby: a search by one criterion (or for every world the server
// offers) and the worlds the player holds a seat in. Each reply with "success" 1 replaces the
// cached world list, all or nothing; the lobby drops its rows as the request is sent.
#include "net/request_definition.h"

namespace net {

// Sends searchOption and the six criteria; the rows store gameStarted 0.
const RequestDefinition& searchWorldRequest();
// The rows carry gameStarted; a status other than 1 is written to the debug log.
const RequestDefinition& continuePlayWorldsRequest();

}  // namespace net
