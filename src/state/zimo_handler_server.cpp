/*
 * Starts the requests to the game server. Each method picks one call of the server client and the
 * field that keeps why that call's reply went unused, and passes both to startRequest, which
 * clears the old outcome and makes the call. Nothing here reads a reply, so the outcome has to be
 * looked up in the handler's fields afterwards.
 */
#include "state/server_requests.h"
#include "state/zimo_handler.h"

namespace {

// Every starter clears the failure flag and the request's reason for an unused reply, then hands
// the request to the server client.
void startRequest(Zimo_Handler& handler, ReplyUnused& unused, void (ServerRequests::*request)()) {
    // One flag serves all requests, while the unused reason is kept per request. Starting a second
    // request therefore also clears a failure that the first one recorded.
    handler.serverCallErrorCheck = false;
    // Both fields are cleared before the call, so that anything the request writes to them, even
    // before it returns, is kept.
    unused = ReplyUnused::none;
    // With a null server nothing is sent, yet both fields are already cleared. A cleared flag
    // alone does not prove that a request went out.
    if (handler.server) (handler.server->*request)();
}

}  // namespace

void Zimo_Handler::PostGameMultiplayerCheckGame() { startRequest(*this, checkGameUnused, &ServerRequests::checkGame); }

void Zimo_Handler::PostGameMultiplayerCreateGame() {
    startRequest(*this, createGameUnused, &ServerRequests::createGame);
}

// The running game stays until a fetched state has read in full and passed its checks: a fetch
// that fails leaves the game to play on, instead of an empty one.
void Zimo_Handler::PostGameMultiplayerGetGameData() {
    // No member of the running game is reset at this point; only the flag and the reason change.
    startRequest(*this, getGameDataUnused, &ServerRequests::getGameData);
}

void Zimo_Handler::PostGameMultiplayerUpdateGameData() {
    startRequest(*this, updateGameDataUnused, &ServerRequests::updateGameData);
}

void Zimo_Handler::PostGameMultiplayerUpdatePlayerStatus() {
    startRequest(*this, updatePlayerStatusUnused, &ServerRequests::updatePlayerStatus);
}

void Zimo_Handler::GetGameVersionData() {
    // Lowered before the request starts, so a true left by an earlier check cannot be taken for
    // the answer to this one. It is lowered even when there is no server.
    checkForGameVersion = false;
    startRequest(*this, gameVersionUnused, &ServerRequests::versionCheck);
}

void Zimo_Handler::PostGameMultiplayerConnect() {
    startRequest(*this, multiplayerCheckUnused, &ServerRequests::connect);
}

void Zimo_Handler::PostGameMultiplayerUpdateNickname() {
    startRequest(*this, updateNicknameUnused, &ServerRequests::updateNickname);
}

void Zimo_Handler::PostGameMultiplayerNotificationsContactAllowStep1() {
    // The two steps keep separate reasons, so starting step 2 leaves the reason of step 1
    // readable.
    startRequest(*this, updateContactAllowUnused1, &ServerRequests::contactAllowStep1);
}

void Zimo_Handler::PostGameMultiplayerNotificationsContactAllowStep2() {
    // Nothing here checks that step 1 has run; the order is up to the caller.
    startRequest(*this, updateContactAllowUnused2, &ServerRequests::contactAllowStep2);
}

void Zimo_Handler::PostGameMultiplayerCreateWorld() {
    startRequest(*this, createWorldUnused, &ServerRequests::createWorld);
}

void Zimo_Handler::PostGameMultiplayerJoinWorld() { startRequest(*this, worldJoinUnused, &ServerRequests::joinWorld); }

void Zimo_Handler::PostGameMultiplayerReloadWorld() {
    startRequest(*this, worldReloadUnused, &ServerRequests::reloadWorld);
}

void Zimo_Handler::PostGameMultiplayerWorldSelectCountry() {
    startRequest(*this, worldSelectCountryUnused, &ServerRequests::worldSelectCountry);
}

void Zimo_Handler::PostGameMultiplayerWorldRepairDuplicates() {
    // A new request follows the same shape: its own ReplyUnused field and one ServerRequests
    // method without parameters. Sharing a field between two requests would let one wipe the
    // other's reason.
    startRequest(*this, worldRepairDuplicatesUnused, &ServerRequests::worldRepairDuplicates);
}

void Zimo_Handler::PostGameMultiplayerDeleteWorld() {
    startRequest(*this, deleteWorldUnused, &ServerRequests::deleteWorld);
}

void Zimo_Handler::PostGameMultiplayerWorldLeave() {
    startRequest(*this, worldLeaveUnused, &ServerRequests::worldLeave);
}

void Zimo_Handler::PostGameMultiplayerWorldKick() { startRequest(*this, worldKickUnused, &ServerRequests::worldKick); }

void Zimo_Handler::PostGameMultiplayerSearchWorld() {
    startRequest(*this, worldSearchUnused, &ServerRequests::searchWorld);
}

void Zimo_Handler::PostGameMultiplayerContinuePlayWorlds() {
    startRequest(*this, worldContinuePlayUnused, &ServerRequests::continuePlayWorlds);
}

void Zimo_Handler::PostGameMultiplayerFriendsList() {
    startRequest(*this, friendsListUnused, &ServerRequests::friendsList);
}

void Zimo_Handler::PostGameMultiplayerFriendsSendInvite() {
    startRequest(*this, friendsSendInviteUnused, &ServerRequests::friendsSendInvite);
}

void Zimo_Handler::PostGameMultiplayerFriendApproved() {
    startRequest(*this, friendsApprovedUnused, &ServerRequests::friendApproved);
}

void Zimo_Handler::PostGameMultiplayerFriendRemove() {
    startRequest(*this, friendsRemoveUnused, &ServerRequests::friendRemove);
}

void Zimo_Handler::PostGameMultiplayerPlayersList() {
    startRequest(*this, playersListUnused, &ServerRequests::playersList);
}

void Zimo_Handler::PostGameMultiplayerMessagesList() {
    startRequest(*this, messagesListUnused, &ServerRequests::messagesList);
}

void Zimo_Handler::PostGameMultiplayerMessageSend() {
    startRequest(*this, messageSendUnused, &ServerRequests::messageSend);
}

void Zimo_Handler::PostGameMultiplayerWorldsHistory() {
    startRequest(*this, worldsHistoryUnused, &ServerRequests::worldsHistory);
}
