#pragma once
// The server client the handler's starters call: each operation starts its request on the
// shared frame and returns; poll() reads the replies. The game scene polls it first thing every
// frame, before any screen updates, so a screen sees a reply's fields all at once on the frame
// after it came.
#include <memory>

#include "engine/services/debug_log.h"
#include "net/request_frame.h"
#include "net/transport.h"
#include "state/server_requests.h"

class Configuration;

namespace net {

class OnlineClient : public ServerRequests {
public:
    OnlineClient(std::unique_ptr<Transport> transport, RequestContext context, ServerSettings settings,
                 RequestCiphers ciphers, engine::DebugLog& log);

    void versionCheck() override;
    void connect() override;
    void checkGame() override;
    void createGame() override;
    void getGameData() override;
    void updateNickname() override;
    void contactAllowStep1() override;
    void contactAllowStep2() override;
    void deleteWorld() override;
    void worldLeave() override;
    void worldKick() override;
    void friendsSendInvite() override;
    void friendApproved() override;
    void friendRemove() override;
    void messageSend() override;
    void updateGameData() override;
    void updatePlayerStatus() override;
    void createWorld() override;
    void joinWorld() override;
    void reloadWorld() override;
    void worldSelectCountry() override;
    void worldRepairDuplicates() override;
    void searchWorld() override;
    void continuePlayWorlds() override;
    void friendsList() override;
    void playersList() override;
    void messagesList() override;
    void worldsHistory() override;
    void dropPendingReplies() override;
    void poll() override;

    std::size_t inFlight() const { return frame_.inFlight(); }

private:
    std::unique_ptr<Transport> transport_;
    RequestFrame frame_;
    engine::DebugLog& log_;
};

// The client over libcurl with the configuration's server settings and the server's ciphers.
std::unique_ptr<OnlineClient> makeOnlineClient(const Configuration& config, RequestContext context,
                                               engine::DebugLog& log);

}  // namespace net
