// The turn engine's status report goes out through the handler's own request, the one the
// screens start, for as long as the sender is installed.
#include "turn/server_player_status_sender.h"

#include <gtest/gtest.h>

#include "game_exchange_fixture.h"
#include "turn/player_status_request.h"

namespace {

using net::testing::formValue;

class StatusSenderTest : public net::testing::GameExchangeTest {};

TEST_F(StatusSenderTest, TheTurnEnginesReportGoesOutAsTheHandlersRequest) {
    {
        const ServerPlayerStatusSender installed;
        ASSERT_EQ(playerStatusSender(), &installed);
        // A seat left without civilians, as the turn engine reports it.
        handler.selectedWorldID = 42;
        handler.selectedPlayerID = 44;
        handler.selectedPlayerStatus = 1;
        handler.conquestCountry = 0;
        handler.serverCallErrorCheck = true;
        handler.updatePlayerStatusUnused = ReplyUnused::unusableReply;
        PostGameMultiplayerUpdatePlayerStatus(handler);
        const net::TransferRequest& request = transport->last().request;
        EXPECT_EQ(request.url, "https://server.test/sp/android_multiplayer_game_update_player_status.php");
        EXPECT_EQ(*formValue(request, "worldID"), "42");
        EXPECT_EQ(*formValue(request, "playerID"), "44");
        EXPECT_EQ(*formValue(request, "playerStatus"), "1");
        EXPECT_EQ(*formValue(request, "conquestCountry"), "0");
        EXPECT_FALSE(handler.serverCallErrorCheck);
        EXPECT_EQ(handler.updatePlayerStatusUnused, ReplyUnused::none);
        transport->answer(transport->lastId(), R"({"success":1})");
        client->poll();
        EXPECT_EQ(handler.updatePlayerStatus, 1);
    }
    EXPECT_EQ(playerStatusSender(), nullptr);
    const std::size_t sent = transport->started.size();
    PostGameMultiplayerUpdatePlayerStatus(handler);
    EXPECT_EQ(transport->started.size(), sent);
}

}  // namespace
