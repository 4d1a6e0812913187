// Online play with two devices: each player's game runs as a program of its own, with its own data
// folder and device id, against one test server, driven as a player would.
#include <gtest/gtest.h>

#include <string>

#include "support/online_hub_entry.h"
#include "support/player_process.h"
#include "support/test_server_process.h"

namespace {

using testing_support::connectedAccount;
using testing_support::PlayerProcess;
using testing_support::TestServerProcess;

TEST(OnlinePlayers, EachDeviceConnectsToAnAccountOfItsOwn) {
    TestServerProcess server;
    ASSERT_TRUE(server.running());
    PlayerProcess a(server.folder(), "device-a-0001");
    PlayerProcess b(server.folder(), "device-b-0002");
    ASSERT_TRUE(a.running() && b.running());
    testing_support::openTheOnlineHub(a);
    testing_support::openTheOnlineHub(b);
    const int accountA = connectedAccount(a);
    const int accountB = connectedAccount(b);
    EXPECT_GT(accountA, 0);
    EXPECT_GT(accountB, 0);
    EXPECT_NE(accountA, accountB);
}

}  // namespace
