/*
 * Five request definitions, each built on the first call of its accessor and shared by every later
 * call, name the path, the handler members that take the outcome, and the functions that fill the
 * form. Those functions read the handler as it stands when they are called. The two uploads also
 * name prepareUpload, which leaves the envelope in encryptedGameData, where their field functions
 * pick it up. Only the fetch names payload keys, a reader for the rest of the reply and a final
 * step.
 */
#include "net/game_exchange_requests.h"
#include "net/form_encoding.h"

#include <array>
#include <string>

#include "net/game_data_reply.h"
#include "net/screen_flags.h"
#include "state/compress_string.h"
#include "state/save_manager.h"
#include "state/zimo_handler.h"

namespace net {

namespace {

using H = Zimo_Handler;

void worldFields(const RequestContext& context, std::vector<FormField>& form) {
    addDecimal(form, "worldID", context.handler.selectedWorldID);
}

void createGameFields(const RequestContext& context, std::vector<FormField>& form) {
    worldFields(context, form);
    // This is whatever the last successful seal left behind, so prepareUpload must have run for
    // this request, or an older state goes out.
    form.push_back({"gameData", context.handler.encryptedGameData});
}

// Form names beside the members they are sent from, in sending order. The size is spelt out, so
// dropping a row without lowering the 8 leaves a null name and a null member pointer for
// updateGameDataFields to follow.
const std::array<std::pair<const char*, int H::*>, 8> kSeatStatuses{{
    {"playerStatus1", &H::playerStatus1},
    {"playerStatus2", &H::playerStatus2},
    {"playerStatus3", &H::playerStatus3},
    {"playerStatus4", &H::playerStatus4},
    {"playerStatus5", &H::playerStatus5},
    {"playerStatus6", &H::playerStatus6},
    {"playerStatus7", &H::playerStatus7},
    {"playerStatus8", &H::playerStatus8},
}};

void updateGameDataFields(const RequestContext& context, std::vector<FormField>& form) {
    const H& h = context.handler;
    worldFields(context, form);
    addDecimal(form, "playerTurn", h.playerTurn);
    addDecimal(form, "gameTurnNumber", h.gameTurnNumber);
    for (const auto& [name, status] : kSeatStatuses) addDecimal(form, name, h.*status);
    form.push_back({"gameData", h.encryptedGameData});
}

void playerStatusFields(const RequestContext& context, std::vector<FormField>& form) {
    const OnlineFields& h = context.handler;
    worldFields(context, form);
    addDecimal(form, "playerID", h.selectedPlayerID);
    addDecimal(form, "playerStatus", h.selectedPlayerStatus);
    addDecimal(form, "conquestCountry", h.conquestCountry);
}

// A default argument is not part of a function's type, so this one-parameter wrapper is what fixes
// the limit at kMostEnvelopeBytes.
ReplyUnused prepareUpload(RequestContext& context) { return sealGameStateForUpload(context); }

// The fetched game is ready: the worlds lobby goes on into it.
void finishGetGameData(RequestContext&, int status) {
    // Any other status leaves the flag as it stands; nothing here sets it back to false.
    if (status == 1) WorldsLobbyFlags::continueTheGamePlay = true;
}

}  // namespace

ReplyUnused sealGameStateForUpload(RequestContext& context, std::size_t mostBytes) {
    if (!context.saves) return ReplyUnused::unusableGameData;
    H& handler = context.handler;
    // Must come before Compress, which packs handler.gameData and would otherwise seal the text of
    // an earlier save.
    context.saves->SaveOnline(handler);
    std::string envelope = CompressString::Compress(handler.gameData);
    // Checked on the local envelope, before the member is touched. With the default limit
    // 25,165,824 bytes still pass and one more is refused.
    if (envelope.empty() || envelope.size() > mostBytes) return ReplyUnused::unusableGameData;
    handler.encryptedGameData = std::move(envelope);
    return ReplyUnused::none;
}

const RequestDefinition& checkGameRequest() {
    static const RequestDefinition request{
        .path = "/sp/android_multiplayer_game_check.php",
        .status = &H::checkGameStatus,
        .unused = &H::checkGameUnused,
        .ownFields = worldFields,
    };
    return request;
}

const RequestDefinition& createGameRequest() {
    static const RequestDefinition request{
        .path = "/sp/android_multiplayer_game_create.php",
        .status = &H::createGameStatus,
        .unused = &H::createGameUnused,
        .prepare = prepareUpload,
        .ownFields = createGameFields,
    };
    return request;
}

// The key span is taken once, when the static is built, so the keys behind it must live as long as
// the program.
const RequestDefinition& getGameDataRequest() {
    static const RequestDefinition request{
        .path = "/sp/android_multiplayer_game_get_data.php",
        .status = &H::getGameDataStatus,
        .unused = &H::getGameDataUnused,
        .ownFields = worldFields,
        .keysIn = ReplyKeysIn::payload,
        .keys = gameDataPayloadKeys(),
        .readRest = readFetchedGameState,
        .finalStep = finishGetGameData,
    };
    return request;
}

const RequestDefinition& updateGameDataRequest() {
    static const RequestDefinition request{
        .path = "/sp/android_multiplayer_game_update_data.php",
        .status = &H::updateGameDataStatus,
        .unused = &H::updateGameDataUnused,
        .prepare = prepareUpload,
        .ownFields = updateGameDataFields,
    };
    return request;
}

const RequestDefinition& updatePlayerStatusRequest() {
    static const RequestDefinition request{
        .path = "/sp/android_multiplayer_game_update_player_status.php",
        .status = &H::updatePlayerStatus,
        .unused = &H::updatePlayerStatusUnused,
        .ownFields = playerStatusFields,
    };
    return request;
}

}  // namespace net
