/*
 * Construction installs the object as the sender; destruction removes it only while it is still
 * the installed one, so a later sender stays.
 */
#include "turn/server_player_status_sender.h"

#include "state/zimo_handler.h"

ServerPlayerStatusSender::ServerPlayerStatusSender() { setPlayerStatusSender(this); }

ServerPlayerStatusSender::~ServerPlayerStatusSender() {
    if (playerStatusSender() == this) setPlayerStatusSender(nullptr);
}

void ServerPlayerStatusSender::send(Zimo_Handler& handler) { handler.PostGameMultiplayerUpdatePlayerStatus(); }
