#include "state/database.h"
#include "state/server_requests.h"
#include "state/zimo_handler.h"

void Zimo_Handler::PostGameMultiplayerCheckGame() {
    serverCallErrorCheck = false;
    if (server) server->checkGame();
}

void Zimo_Handler::PostGameMultiplayerCreateGame() {
    serverCallErrorCheck = false;
    if (server) server->createGame();
}

void Zimo_Handler::PostGameMultiplayerGetGameData() {
    serverCallErrorCheck = false;
    if (db) db->emptyPlayersData();
    if (server) server->getGameData();
}

void Zimo_Handler::GetGameVersionData() {
    serverCallErrorCheck = false;
    checkForGameVersion = false;
    gameVersionUnused = ReplyUnused::none;
    if (server) server->versionCheck();
}

void Zimo_Handler::PostGameMultiplayerConnect() {
    serverCallErrorCheck = false;
    multiplayerCheckUnused = ReplyUnused::none;
    if (server) server->connect();
}

void Zimo_Handler::PostGameMultiplayerUpdateNickname() {
    serverCallErrorCheck = false;
    updateNicknameUnused = ReplyUnused::none;
    if (server) server->updateNickname();
}

void Zimo_Handler::PostGameMultiplayerNotificationsContactAllowStep1() {
    serverCallErrorCheck = false;
    updateContactAllowUnused1 = ReplyUnused::none;
    if (server) server->contactAllowStep1();
}

void Zimo_Handler::PostGameMultiplayerNotificationsContactAllowStep2() {
    serverCallErrorCheck = false;
    updateContactAllowUnused2 = ReplyUnused::none;
    if (server) server->contactAllowStep2();
}

void Zimo_Handler::PostGameMultiplayerDeleteWorld() {
    serverCallErrorCheck = false;
    deleteWorldUnused = ReplyUnused::none;
    if (server) server->deleteWorld();
}

void Zimo_Handler::PostGameMultiplayerWorldLeave() {
    serverCallErrorCheck = false;
    worldLeaveUnused = ReplyUnused::none;
    if (server) server->worldLeave();
}

void Zimo_Handler::PostGameMultiplayerWorldKick() {
    serverCallErrorCheck = false;
    worldKickUnused = ReplyUnused::none;
    if (server) server->worldKick();
}

void Zimo_Handler::PostGameMultiplayerFriendsSendInvite() {
    serverCallErrorCheck = false;
    friendsSendInviteUnused = ReplyUnused::none;
    if (server) server->friendsSendInvite();
}

void Zimo_Handler::PostGameMultiplayerFriendApproved() {
    serverCallErrorCheck = false;
    friendsApprovedUnused = ReplyUnused::none;
    if (server) server->friendApproved();
}

void Zimo_Handler::PostGameMultiplayerFriendRemove() {
    serverCallErrorCheck = false;
    friendsRemoveUnused = ReplyUnused::none;
    if (server) server->friendRemove();
}

void Zimo_Handler::PostGameMultiplayerMessageSend() {
    serverCallErrorCheck = false;
    messageSendUnused = ReplyUnused::none;
    if (server) server->messageSend();
}
