#pragma once
// The turn engine's status reports go out as the handler's update-player-status request, the one
// the screens start: installed for as long as the sender lives.
#include "turn/player_status_request.h"

class ServerPlayerStatusSender final : public PlayerStatusSender {
public:
    ServerPlayerStatusSender();
    ~ServerPlayerStatusSender() override;
    ServerPlayerStatusSender(const ServerPlayerStatusSender&) = delete;
    ServerPlayerStatusSender& operator=(const ServerPlayerStatusSender&) = delete;

    void send(Zimo_Handler& handler) override;
};
