/*
 * Keeps one program-wide sender pointer and clears the handler's error flag before each request,
 * so with no sender installed only the flag changes.
 */
#include "turn/player_status_request.h"

#include "state/zimo_handler.h"

namespace {
PlayerStatusSender* installedSender = nullptr;
}

PlayerStatusSender* playerStatusSender() { return installedSender; }

void setPlayerStatusSender(PlayerStatusSender* sender) { installedSender = sender; }

void PostGameMultiplayerUpdatePlayerStatus(Zimo_Handler& handler) {
    handler.serverCallErrorCheck = false;
    if (installedSender) installedSender->send(handler);
}
