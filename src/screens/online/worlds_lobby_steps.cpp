/*
 * Carries a world from its row in the lobby to the request that opens it. chooseWorldRow sends
 * nothing: it records the selected world and raises a flag, or asks for a password. The startArmed
 * functions look at those flags, lower the one they find and post the matching request. The take
 * functions then read the answer to a join or a reload and reset its status. The handler holds the
 * state shared between these steps, apart from the waiting flags the caller passes in.
 */
#include "screens/online/worlds_lobby_steps.h"

#include <algorithm>
#include <array>
#include <utility>

#include "net/screen_flags.h"
#include "screens/online/request_faults.h"
#include "screens/online/show_game_start_multi_player_online_screen.h"
#include "state/codes/error_message_code.h"
#include "state/screen_number.h"
#include "state/zimo_handler.h"

namespace {

constexpr int kAccepted = 1;
constexpr int kGameStarted = 1;

// The join's refusals: the server's code and the message it shows.
constexpr std::array<std::pair<int, int>, 7> kJoinRefusals{{
    {2, ErrorMessageCode::WorldFull},
    {3, ErrorMessageCode::WrongPassword},
    {4, ErrorMessageCode::GameAlreadyStarted},
    {5, ErrorMessageCode::AlreadyJoined},
    {6, ErrorMessageCode::WorldGone},
    {7, ErrorMessageCode::ActionNotAllowed},
    {8, ErrorMessageCode::UnusableReply},
}};

// A world counts as the player's own when the join state worked out from its record, with
// worldContinuePlayStatus taken into account, is Play.
bool ownWorld(const OnlineFields& handler, const GameOnlineMultiplayerWorldData& record) {
    return gameOnlineMultiplayerWorldJoin(record, handler.worldContinuePlayStatus) == WorldJoin::Play;
}

}  // namespace

// Lowers the countdown flag that takeAcceptedReload raises, so this has to run before a reload is
// accepted, not after it.
void prepareWorldsLobby(ScreenFields& handler) {
    handler.checkForCountDownInCountriesSelect = false;
    net::GameLobbyFlags::makeSurePlayerTurnReloadOnce = false;
    handler.messageScreenReturn = 0;
    handler.showScreenNumber = ScreenNumber::WorldsLobby;
}

GameOnlineMultiplayerWorldData worldRowRecord(const TblMultiplayerWorlds& w) {
    return {w.worldID,
            w.worldAIAggressiveness,
            w.worldTurnTime,
            w.worldScenario,
            w.worldWinConditions,
            w.worldPassword,
            w.worldRemoveWMD,
            w.worldRemoveUnitedNations,
            w.playerPlayingInTheWorld,
            w.playersTotal,
            w.playersJoined,
            w.gameStarted};
}

std::vector<GameOnlineMultiplayerWorldData> worldRowsToAdd(OnlineWorldFields& handler,
                                                           const Table<TblMultiplayerWorlds>& worlds,
                                                           const std::vector<int>& shown) {
    std::vector<GameOnlineMultiplayerWorldData> added;
    IntArray& slots = handler.addedWorldIDToList;
    // The slots of the worlds shown are taken; a world gets the first free one.
    std::size_t slot = 0;
    for (const auto& world : worlds) {
        if (!world) continue;
        // Only the worlds shown before this call are looked up here; ids added during the loop
        // don't join the list.
        if (std::find(shown.begin(), shown.end(), world->worldID) != shown.end()) continue;
        // A slot is free when it holds 0 or an id that is no longer shown. With slots {7, 0, 4}, 7
        // shown and worlds 9 and 3 to add, 9 goes into the second slot and 3 replaces the 4. The
        // index only moves forward, so a slot filled in this call isn't handed out again.
        while (slot < slots.size() && slots[slot] != 0 &&
               std::find(shown.begin(), shown.end(), slots[slot]) != shown.end())
            ++slot;
        if (slot >= slots.size()) break;
        slots[slot++] = world->worldID;
        added.push_back(worldRowRecord(*world));
    }
    return added;
}

RowRoad chooseWorldRow(Zimo_Handler& handler, const GameOnlineMultiplayerWorldData& record) {
    // Answers left from earlier requests are wiped before the row arms anything.
    // worldContinuePlayStatus is not among them, because ownWorld still reads it below.
    handler.worldReloadStatus = 0;
    handler.createWorldStatus = 0;
    handler.deleteWorldStatus = 0;
    handler.worldSelectCountryStatus = 0;
    handler.worldLeaveStatus = 0;
    handler.worldKickStatus = 0;
    net::WorldsLobbyFlags::updateData = true;
    if (ownWorld(handler, record)) {
        handler.worldID = record.WorldID;
        handler.selectedWorldID = record.WorldID;
        if (record.GameStartedCheck == kGameStarted)
            handler.continueTheGame = true;
        else
            handler.continueToPlay = true;
        return RowRoad::Continue;
    }
    handler.worldJoinStatus = 0;
    handler.enterWorldPassword.clear();
    handler.selectedWorldID = record.WorldID;
    // A value below 1 means an open world: 0 joins at once, 1 asks for the password.
    if (record.WorldPassword < 1) {
        handler.enterWorldWithOutPassword = true;
        return RowRoad::JoinNow;
    }
    handler.enterWorldWithPassword = false;
    return RowRoad::AskPassword;
}

bool startArmedJoin(Zimo_Handler& handler) {
    if (!handler.enterWorldWithOutPassword) return false;
    // Lowered before the post, so one chosen row sends one join however many frames follow.
    handler.enterWorldWithOutPassword = false;
    handler.PostGameMultiplayerJoinWorld();
    return true;
}

bool startArmedReload(Zimo_Handler& handler, bool& continueToPlayInWorld) {
    if (!handler.continueToPlay) return false;
    continueToPlayInWorld = true;
    handler.worldReloadStatus = 0;
    handler.activateWorldReload = false;
    handler.continueToPlay = false;
    // The reset comes before the request, so it can't clear fields that the answer fills.
    showGameStartMultiPlayerOnlineScreen::resetWorldParameters(
        handler, showGameStartMultiPlayerOnlineScreen::kBeforeSearchOrCreate);
    handler.PostGameMultiplayerReloadWorld();
    return true;
}

bool startArmedFetch(Zimo_Handler& handler, bool& continueTheGamePlay) {
    if (!handler.continueTheGame) return false;
    continueTheGamePlay = false;
    handler.continueTheGame = false;
    handler.getGameDataStatus = 0;
    showGameStartMultiPlayerOnlineScreen::resetWorldParameters(handler,
                                                               showGameStartMultiPlayerOnlineScreen::kBeforeFetch);
    handler.PostGameMultiplayerGetGameData();
    return true;
}

int joinRefusalMessage(int status) {
    for (const auto& [code, message] : kJoinRefusals)
        if (code == status) return message;
    return ErrorMessageCode::UnusableReply;
}

// Call this only once the status is set: a 0 is not the accepted code and would come back as the
// unusable-reply message. The status is copied before it is cleared, so an answer is taken once.
int takeJoinAnswer(OnlineFields& handler) {
    const int status = handler.worldJoinStatus;
    handler.worldJoinStatus = 0;
    if (status != kAccepted) return joinRefusalMessage(status);
    handler.reloadWorldCount = 0;
    return 0;
}

// Ends what startArmedReload began: it lowers the flag raised there and clears the status, so the
// same answer isn't taken again.
void takeAcceptedReload(Zimo_Handler& handler, bool& continueToPlayInWorld) {
    handler.reloadWorldCount = 0;
    handler.worldReloadStatus = 0;
    continueToPlayInWorld = false;
    handler.checkForCountDownInCountriesSelect = true;
}
