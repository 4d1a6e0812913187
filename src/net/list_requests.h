#pragma once
// The paged lists the lobbies show: one page of friends, of ranked players, of the selected
// world's messages, and of the player's past worlds, each into its cache table. Another player's
// contact text is never taken from a reply: the rows keep "".
#include "net/request_definition.h"

namespace net {

// Send the filter (filterOption) and the page (cPage).
const RequestDefinition& friendsListRequest();
const RequestDefinition& playersListRequest();
// Sends the selected world (selectedWorldID) before the filter and the page.
const RequestDefinition& messagesListRequest();
// Sends the page only; each row is a world with its eight seats.
const RequestDefinition& worldsHistoryRequest();

}  // namespace net
