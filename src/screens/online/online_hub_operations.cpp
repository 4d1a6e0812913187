/*
 * Sets the handler's fields before the online hub is shown or one of its requests starts, and
 * interprets two of the replies. Each button has its own prepare function, which puts the status
 * of its request back to 0 and clears what earlier searches, pages or worlds left behind.
 * Continue, join and create also go through resetWorldParameters. Of the two reply readers,
 * connectProgress changes nothing in the handler, while takeVersionReply uses up the reply it
 * reads.
 */
#include "screens/online/online_hub_operations.h"

#include "screens/online/show_game_start_multi_player_online_screen.h"
#include "state/codes/error_message_code.h"
#include "state/codes/kind_of_game.h"
#include "state/database.h"
#include "state/zimo_handler.h"

namespace {

// The statuses a connect reply logs in with.
constexpr int kFirstConnected = 1, kLastConnected = 3;

// The search values all open worlds are found with, and the routing of a fresh search.
void startFreshSearch(Zimo_Handler& h) {
    // Continue and join both come through here, so this status is cleared for a join as well.
    h.worldContinuePlayStatus = 0;
    h.searchOption = h.searchWorldID = h.searchPlayerID = h.searchNumPlayers = 0;
    h.searchScenario = h.searchTurnTime = h.searchWinCondition = 0;
    h.reloadWorldCount = 0;
    h.updateSearchDefaultScreen = true;
    h.continueToPlay = h.continueTheGame = h.checkForCountDownInCountriesSelect = false;
    h.selectedWorldID = 0;
}

}  // namespace

void prepareHubShowing(Zimo_Handler& h) {
    h.messageScreenReturn = 0;
    h.playerInfoScreenReturn = 0;
    h.checkForCountDownInCountriesSelect = h.serverCallErrorCheck = h.loadEndData = false;
    h.gameVersionStatus = 0;
    h.typeOfGamePlaying = KindOfGame::Online;
}

void prepareContinuePlaying(Zimo_Handler& h, Database& db) {
    startFreshSearch(h);
    db.emptyPlayersData();
    showGameStartMultiPlayerOnlineScreen::resetWorldParameters(
        h, showGameStartMultiPlayerOnlineScreen::kBeforeSearchOrCreate);
}

void prepareJoinWorld(Zimo_Handler& h) {
    // startFreshSearch leaves this status alone, so join has to clear it itself.
    h.worldSearchStatus = 0;
    startFreshSearch(h);
    showGameStartMultiPlayerOnlineScreen::resetWorldParameters(
        h, showGameStartMultiPlayerOnlineScreen::kBeforeSearchOrCreate);
}

void prepareCreateWorld(Zimo_Handler& h, Database& db) {
    db.emptyPlayersData();
    showGameStartMultiPlayerOnlineScreen::resetWorldParameters(
        h, showGameStartMultiPlayerOnlineScreen::kBeforeSearchOrCreate);
    h.createWorldStatus = h.selectedDifficultyDone = h.gameScenario = h.AIPlayersSelect = h.playersPlaying = 0;
    h.selectedTurnTime = h.selectedWinConditions = 0;
    // The loop goes over the fields' addresses, so the assignment reaches the handler and not
    // copies of the values.
    for (int* custom : {&h.custom1, &h.custom2, &h.custom3, &h.custom4, &h.custom5, &h.custom6, &h.custom7, &h.custom8,
                        &h.custom9, &h.custom10, &h.custom11, &h.custom12, &h.custom13, &h.custom14, &h.custom15})
        *custom = 0;
    h.worldPassword = h.reloadWorldCount = h.selectedWorldID = 0;
    h.checkForCountDownInCountriesSelect = false;
    h.enterWorldPassword.clear();
}

void prepareWorldsHistory(Zimo_Handler& h) {
    h.cPage = 1;
    h.loadEndData = h.checkForCountDownInCountriesSelect = false;
    h.worldsHistoryStatus = 0;
}

void prepareLeaderboards(Zimo_Handler& h) {
    h.checkForCountDownInCountriesSelect = false;
    h.cPage = 1;
    h.filterOption = 1;
    h.playersListStatus = 0;
}

RequestProgress connectProgress(const OnlineFields& h) {
    // Any outcome but a refusal goes back unchanged. A refusal with status 2 is turned into
    // Accepted, while one with status 7 becomes a Fault carrying the UnusableReply message.
    RequestProgress progress = requestProgress(h.multiplayerCheckStatus, h.multiplayerCheckUnused);
    if (progress.kind != RequestProgress::Kind::Refused) return progress;
    // 2 and 3 log in as 1 does; any other refusal leaves the player offline.
    if (progress.status >= kFirstConnected && progress.status <= kLastConnected) {
        progress.kind = RequestProgress::Kind::Accepted;
        return progress;
    }
    progress.kind = RequestProgress::Kind::Fault;
    progress.message = ErrorMessageCode::UnusableReply;
    return progress;
}

bool takeVersionReply(OnlineFields& h) {
    if (h.gameVersionStatus != 1 || !h.checkForGameVersion) return false;
    // Status and flag are cleared together, so a second call before another reply returns false.
    h.gameVersionStatus = 0;
    h.checkForGameVersion = false;
    // An empty version offers nothing. The test is for difference, not order: 4.4.0 and 4.5.0 both
    // give true against 4.4.1.
    return !h.gameVersion.empty() && h.gameVersion != kGameVersion;
}
