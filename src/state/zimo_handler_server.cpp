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
