// Online play with two devices: each player's game runs as a program of its own, with its own data
// folder and device id, against one test server, driven as a player would.
#include <gtest/gtest.h>

#include <string>

#include "support/player_process.h"
#include "support/test_server_process.h"

namespace {

using testing_support::PlayerProcess;
using testing_support::TestServerProcess;

// From a fresh data folder to the online hub: the language, the multiplayer entry, online.
void openTheHub(PlayerProcess& player) {
    ASSERT_EQ(player.waitFor("menuSelectLanguage"), "ok");
    ASSERT_TRUE(player.press("menuSelectLanguage/English"));
    ASSERT_EQ(player.waitFor("showGameStartScreen"), "ok");
    ASSERT_TRUE(player.press("showGameStartScreen/multiplayer_button"));
    ASSERT_TRUE(player.press("showGameStartMultiPlayerScreenNew/loadGameStartNewMultiPlayerOnline"));
    ASSERT_EQ(player.waitFor("showGameStartMultiPlayerOnlineScreen"), "ok");
}

// Frames until the hub's connect has given the device its account.
int connectedAccount(PlayerProcess& player) {
    for (int round = 0; round < 100; ++round) {
        if (const int account = player.field("uID"); account > 0) return account;
        player.frames(20);
    }
    return 0;
}

TEST(OnlinePlayers, EachDeviceConnectsToAnAccountOfItsOwn) {
    TestServerProcess server;
    ASSERT_TRUE(server.running());
    PlayerProcess a(server.folder(), "device-a-0001");
    PlayerProcess b(server.folder(), "device-b-0002");
    ASSERT_TRUE(a.running() && b.running());
    openTheHub(a);
    openTheHub(b);
    const int accountA = connectedAccount(a);
    const int accountB = connectedAccount(b);
    EXPECT_GT(accountA, 0);
    EXPECT_GT(accountB, 0);
    EXPECT_NE(accountA, accountB);
}

}  // namespace
