// The player's past worlds: one page of them, each with its settings, its result and its eight
// seats, into the history table. The rows go into the table only: the current world and its
// seats stay as they are, and nothing is derived from a row.
#include <array>
#include <string>

#include "net/list_cache.h"
#include "net/list_requests.h"
#include "net/reply_ranges.h"
#include "net/screen_flags.h"
#include "state/records/online_records.h"

namespace net {

namespace {

using H = Zimo_Handler;
using R = TblMultiplayerHistory;

void historyFields(const RequestContext& context, std::vector<FormField>& form) {
    form.push_back({"cPage", std::to_string(context.handler.cPage)});
}

const std::array<HandlerKey, 1> kPageKeys{lenientKey("howManyShowingNow", &H::howManyShowingNow)};

// One seat's keys, each ending in the seat's number as its field does. The seat's contact text
// ("playerContactOptionN") is another player's address, which this device never keeps.
#define KESTRION_SEAT_KEYS(N)                                                                                   \
    strictKey("playerID" #N, &R::playerID##N),                                                                  \
        strictKey("countrySelect" #N, &R::countrySelect##N, accepts::seatCountry),                              \
        strictKey("playerWins" #N, &R::playerWins##N), strictKey("playerLosts" #N, &R::playerLosts##N),         \
        strictKey("playerDraws" #N, &R::playerDraws##N), strictKey("playerScore" #N, &R::playerScore##N),       \
        strictKey("playerRank" #N, &R::playerRank##N), strictKey("playerInLobby" #N, &R::playerInLobby##N),     \
        textKey("nickname" #N, &R::nickname##N), strictKey("playerContactAllow" #N, &R::playerContactAllow##N), \
        strictKey("playerNumFriends" #N, &R::playerNumFriends##N),                                              \
        strictKey("playerAreFriends" #N, &R::playerAreFriends##N),                                              \
        strictKey("playerLanguage" #N, &R::playerLanguage##N),                                                  \
        strictKey("playerFromCountry" #N, &R::playerFromCountry##N),                                            \
        strictKey("playerReputation" #N, &R::playerReputation##N)

constexpr std::size_t kKeysPerSeat = 15;

const std::array<ReplyKey<R>, 16 + 8 * kKeysPerSeat> kWorldKeys{
    strictKey("worldID", &R::worldID),
    strictKey("creatorUID", &R::creatorUID),
    strictKey("worldAIAggressiveness", &R::worldAIAggressiveness),
    strictKey("worldTurnTime", &R::worldTurnTime),
    strictKey("worldScenario", &R::worldScenario, accepts::scenario),
    strictKey("worldWinConditions", &R::worldWinConditions, accepts::winCondition),
    strictKey("worldRemoveWMD", &R::worldRemoveWMD),
    strictKey("worldRemoveUnitedNations", &R::worldRemoveUnitedNations),
    lenientKey("worldPassword", &R::worldPassword),
    strictKey("playersTotal", &R::playersTotal),
    strictKey("playersJoined", &R::playersJoined),
    strictKey("gameStarted", &R::gameStarted),
    strictKey("worldLastTurnNum", &R::worldLastTurnNum),
    strictKey("worldWinner", &R::worldWinner),
    strictKey("winnerConquests", &R::winnerConquests),
    strictKey("worldTime", &R::worldTime),
    KESTRION_SEAT_KEYS(1),
    KESTRION_SEAT_KEYS(2),
    KESTRION_SEAT_KEYS(3),
    KESTRION_SEAT_KEYS(4),
    KESTRION_SEAT_KEYS(5),
    KESTRION_SEAT_KEYS(6),
    KESTRION_SEAT_KEYS(7),
    KESTRION_SEAT_KEYS(8),
};

#undef KESTRION_SEAT_KEYS

// The history's array key is spelt with a capital W, unlike the world lists' "worldsData".
const ListCache<R> kHistory{
    .totalKey = "totalWorlds",
    .arrayKey = "WorldsData",
    .elementKeys = kWorldKeys,
    .total = &H::totalWorlds,
    .shownIds = &H::addedWorldIDToList,
    .clear = &Database::deleteMultiplayerHistory,
    .add = &Database::addMultiplayerHistoryData,
};

ReplyRest readHistory(const nlohmann::json& payload, const nlohmann::json&, const RequestContext&, int) {
    return readIntoCache(kHistory, payload);
}

}  // namespace

const RequestDefinition& worldsHistoryRequest() {
    static const RequestDefinition request{
        .path = "/sp/android_multiplayer_game_load_history.php",
        .status = &H::worldsHistoryStatus,
        .unused = &H::worldsHistoryUnused,
        .ownFields = historyFields,
        .posted = refreshLobby<HistoryLobbyFlags>,
        .keysIn = ReplyKeysIn::payload,
        .keys = kPageKeys,
        .readRest = readHistory,
    };
    return request;
}

}  // namespace net
