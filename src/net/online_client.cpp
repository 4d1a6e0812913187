#include "net/online_client.h"

#include "net/curl_transport.h"
#include "net/game_exchange_requests.h"
#include "net/list_requests.h"
#include "net/mcrypt.h"
#include "net/profile_requests.h"
#include "net/social_requests.h"
#include "net/world_list_requests.h"
#include "net/world_requests.h"
#include "net/world_seat_requests.h"
#include "state/config_keys.h"
#include "state/configuration.h"
#include "state/zimo_handler.h"

namespace net {

OnlineClient::OnlineClient(std::unique_ptr<Transport> transport, RequestContext context, ServerSettings settings,
                           RequestCiphers ciphers, engine::DebugLog& log)
    : transport_(std::move(transport)), frame_(*transport_, context, std::move(settings), std::move(ciphers), log),
      log_(log) {}

void OnlineClient::versionCheck() { frame_.start(versionCheckRequest()); }
void OnlineClient::connect() { frame_.start(connectRequest()); }
void OnlineClient::updateNickname() { frame_.start(updateNicknameRequest()); }
void OnlineClient::contactAllowStep1() { frame_.start(contactAllowStep1Request()); }
void OnlineClient::contactAllowStep2() { frame_.start(contactAllowStep2Request()); }
void OnlineClient::createWorld() { frame_.start(createWorldRequest()); }
void OnlineClient::joinWorld() { frame_.start(joinWorldRequest()); }
void OnlineClient::reloadWorld() { frame_.start(reloadWorldRequest()); }
void OnlineClient::worldSelectCountry() { frame_.start(worldSelectCountryRequest()); }
void OnlineClient::worldRepairDuplicates() { frame_.start(worldRepairDuplicatesRequest()); }
void OnlineClient::deleteWorld() { frame_.start(deleteWorldRequest()); }
void OnlineClient::worldLeave() { frame_.start(worldLeaveRequest()); }
void OnlineClient::worldKick() { frame_.start(worldKickRequest()); }
void OnlineClient::searchWorld() { frame_.start(searchWorldRequest()); }
void OnlineClient::continuePlayWorlds() { frame_.start(continuePlayWorldsRequest()); }
void OnlineClient::friendsList() { frame_.start(friendsListRequest()); }
void OnlineClient::friendsSendInvite() { frame_.start(friendsSendInviteRequest()); }
void OnlineClient::friendApproved() { frame_.start(friendApprovedRequest()); }
void OnlineClient::friendRemove() { frame_.start(friendRemoveRequest()); }
void OnlineClient::playersList() { frame_.start(playersListRequest()); }
void OnlineClient::messagesList() { frame_.start(messagesListRequest()); }
void OnlineClient::messageSend() { frame_.start(messageSendRequest()); }
void OnlineClient::worldsHistory() { frame_.start(worldsHistoryRequest()); }
void OnlineClient::checkGame() { frame_.start(checkGameRequest()); }
void OnlineClient::createGame() { frame_.start(createGameRequest()); }
void OnlineClient::getGameData() { frame_.start(getGameDataRequest()); }
void OnlineClient::updateGameData() { frame_.start(updateGameDataRequest()); }
void OnlineClient::updatePlayerStatus() { frame_.start(updatePlayerStatusRequest()); }

void OnlineClient::dropPendingReplies() { frame_.dropPending(); }
void OnlineClient::poll() { frame_.poll(); }

std::unique_ptr<OnlineClient> makeOnlineClient(const Configuration& config, RequestContext context,
                                               engine::DebugLog& log) {
    MCrypt::configure(config, log);
    auto transport = std::make_unique<CurlTransport>(config.findText(ConfigKeys::trustedCertificates).value_or(""));
    return std::make_unique<OnlineClient>(std::move(transport), context, ServerSettings::from(config), serverCiphers(),
                                          log);
}

}  // namespace net
