/*
 * Defines the two requests that fill the worlds lobby: a search and the list of worlds to
 * continue. Both open the enciphered payload and read its rows through one shared path, differing
 * in whether a row must carry "gameStarted". Reading and storing are separate: rows are collected
 * first, and the handler and its database change only in the store step, once the whole list has
 * read.
 */
#include "net/world_list_requests.h"

#include <array>
#include <string>
#include <vector>

#include "engine/services/debug_log.h"
#include "net/list_cache.h"
#include "net/list_reading.h"
#include "net/reply_ranges.h"
#include "net/screen_flags.h"
#include "state/database.h"
#include "state/zimo_handler.h"

namespace net {

namespace {

using H = Zimo_Handler;
using W = TblMultiplayerWorlds;
using WorldKey = ReplyKey<W>;

// The keys every world row reads, in reply order; "gameStarted" and "playerPlayingInTheWorld"
// follow.
const auto kWorldRowKeys = std::to_array<WorldKey>({
    strictKey("worldID", &W::worldID),
    strictKey("creatorUID", &W::creatorUID),
    strictKey("worldAIAggressiveness", &W::worldAIAggressiveness),
    strictKey("worldTurnTime", &W::worldTurnTime),
    strictKey("worldScenario", &W::worldScenario, accepts::scenario),
    strictKey("worldWinConditions", &W::worldWinConditions, accepts::winCondition),
    strictKey("worldRemoveWMD", &W::worldRemoveWMD),
    strictKey("worldRemoveUnitedNations", &W::worldRemoveUnitedNations),
    lenientKey("worldPassword", &W::worldPassword),
    strictKey("playersTotal", &W::playersTotal),
    strictKey("playersJoined", &W::playersJoined),
});

// A search row does not read "gameStarted": the search shows every world as not started.
std::vector<WorldKey> rowKeys(bool readsStarted) {
    // The eleven shared keys are copied and the rest appended, giving 12 for a search row and 13
    // with "gameStarted".
    std::vector<WorldKey> keys(kWorldRowKeys.begin(), kWorldRowKeys.end());
    if (readsStarted) keys.push_back(strictKey("gameStarted", &W::gameStarted));
    keys.push_back(strictKey("playerPlayingInTheWorld", &W::playerPlayingInTheWorld));
    return keys;
}

void searchFields(const RequestContext& context, std::vector<FormField>& form) {
    const OnlineFields& h = context.handler;
    const std::array<std::pair<const char*, int>, 7> criteria{{
        {"searchOption", h.searchOption},
        {"searchWorldID", h.searchWorldID},
        {"searchPlayerID", h.searchPlayerID},
        {"searchNumPlayers", h.searchNumPlayers},
        {"searchScenario", h.searchScenario},
        {"searchTurnTime", h.searchTurnTime},
        {"searchWinCondition", h.searchWinCondition},
    }};
    // All seven criteria are sent each time; one that is 0 goes out as "0" and is not left out.
    for (const auto& [name, value] : criteria) form.push_back({name, std::to_string(value)});
}

ReplyRest readWorlds(const nlohmann::json& payload, std::span<const WorldKey> keys) {
    auto list = readList<W>(payload, Zimo_Handler::TAG_TOTALWORLDS, Zimo_Handler::TAG_WORLDSDATA, keys);
    if (!list) return ReplyUnused::unusableReply;
    // The list is moved into the step because the payload it was read from is gone when the step
    // runs.
    return ReplyStore([list = std::move(*list)](RequestContext& context) {
        Zimo_Handler& handler = context.handler;
        handler.totalWorlds = list.total;
        if (handler.db) {
            // The old rows go first, so the new list replaces them instead of adding to them. An
            // empty list therefore still clears the table, and totalWorlds is set even without a
            // database.
            handler.db->deleteWorldsLobbyList();
            for (const Row<W>& row : list.rows) handler.db->addMultiplayerWorldsData(row);
        }
        // The lobby fills the slots as it shows the rows; an empty list leaves the last ones.
        if (list.total > 0) handler.addedWorldIDToList = IntArray::zeros(list.rows.size());
    });
}

ReplyRest readSearchRows(const nlohmann::json& payload, const nlohmann::json&, const RequestContext&, int) {
    // Built once and shared by later replies; the span passed on is used only during the call.
    static const std::vector<WorldKey> keys = rowKeys(false);
    return readWorlds(payload, keys);
}

ReplyRest readContinuePlayRows(const nlohmann::json& payload, const nlohmann::json&, const RequestContext&, int) {
    static const std::vector<WorldKey> keys = rowKeys(true);
    return readWorlds(payload, keys);
}

void reportContinuePlayProblem(RequestContext& context, int status) {
    // The final step also runs for statuses whose rows were not read, and those are the ones worth
    // a log line.
    if (status == 1 || !context.log) return;
    context.log->debug("PostGameMultiplayerContinuePlayWorldsRequest - Problem with data: " + std::to_string(status));
}

}  // namespace

// There is no key table, so readRest does all the reading. Without a readsKeys function it runs
// for status 1 only; with another status the store step does not run and the stored rows are not
// replaced.
const RequestDefinition& searchWorldRequest() {
    static const RequestDefinition request{
        .path = "/sp/android_multiplayer_worlds_search.php",
        .status = &H::worldSearchStatus,
        .unused = &H::worldSearchUnused,
        .ownFields = searchFields,
        .posted = refreshLobby<WorldsLobbyFlags>,
        .keysIn = ReplyKeysIn::payload,
        .readRest = readSearchRows,
    };
    return request;
}

const RequestDefinition& continuePlayWorldsRequest() {
    static const RequestDefinition request{
        .path = "/sp/android_multiplayer_worlds_continue_play.php",
        .status = &H::worldContinuePlayStatus,
        .unused = &H::worldContinuePlayUnused,
        .posted = refreshLobby<WorldsLobbyFlags>,
        .keysIn = ReplyKeysIn::payload,
        .readRest = readContinuePlayRows,
        .finalStep = reportContinuePlayProblem,
    };
    return request;
}

}  // namespace net
