#pragma once
// Reading the get-game-data reply: the turn data and the eight seats in its payload, and the
// game state in its plain member "data". The state is taken only when it unpacks, parses and
// passes the state check; the running game and the save file are then replaced by it, unchanged.
#include <nlohmann/json.hpp>
#include <span>

#include "net/request_definition.h"

namespace net {

// The payload's keys in reading order: the turn data, the seat blocks as the world record reads
// them (other players' contact texts left out: they are not kept), the two counts.
std::span<const HandlerKey> gameDataPayloadKeys();

// The game state of the reply, ready to replace the running game; unusableGameData when "data"
// is absent or not a usable envelope of a usable state, or when the reply's turn number is one no
// game reaches.
ReplyRest readFetchedGameState(const nlohmann::json& payload, const nlohmann::json& reply,
                               const RequestContext& context, int status);

}  // namespace net
