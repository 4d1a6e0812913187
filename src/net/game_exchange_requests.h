#pragma once
// The game exchange: whether the server holds a world's game, the upload of a new game and of
// the state after a turn, the fetch of the world's turn data and game state, and a seat's result.
#include <cstddef>

#include "net/request_definition.h"

namespace net {

// The longest game-data envelope sent: a fetch hands it back with its payload beside it, which
// must stay under the longest reply read (kMaxReplyBytes).
inline constexpr std::size_t kMostEnvelopeBytes = std::size_t{24} << 20;

const RequestDefinition& checkGameRequest();
const RequestDefinition& createGameRequest();
const RequestDefinition& getGameDataRequest();
const RequestDefinition& updateGameDataRequest();
const RequestDefinition& updatePlayerStatusRequest();

// The upload's first step: gameData := the running game's JSON text, and its envelope into
// encryptedGameData. unusableGameData, with encryptedGameData as last sent, when there is no
// game to read or the envelope would be longer than mostBytes.
ReplyUnused sealGameStateForUpload(RequestContext& context, std::size_t mostBytes = kMostEnvelopeBytes);

}  // namespace net
