#pragma once
// The online request that reports a seat's status to the server. The server client plugs its
// sender in; the turn engine only starts the request and never waits for its reply.
class Zimo_Handler;

class PlayerStatusSender {
public:
    virtual ~PlayerStatusSender() = default;
    // Starts the request with worldID = selectedWorldID, playerID = selectedPlayerID,
    // playerStatus = selectedPlayerStatus and conquestCountry; it runs on later frames.
    virtual void send(Zimo_Handler& handler) = 0;
};

// The sender in use; null (the default) sends nothing.
PlayerStatusSender* playerStatusSender();
// Installs a sender (null removes it); the sender must outlive its installation.
void setPlayerStatusSender(PlayerStatusSender* sender);

// Clears serverCallErrorCheck and starts the status request through the installed sender.
void PostGameMultiplayerUpdatePlayerStatus(Zimo_Handler& handler);
