#pragma once
// The way every end-to-end test of online play starts a player: from a fresh data folder to the
// online hub, and the account the hub's connect gives the device.
#include <gtest/gtest.h>

#include "support/player_process.h"

namespace testing_support {

// The language, the multiplayer entry, online; fails the calling test when a screen does not come.
inline void openTheOnlineHub(PlayerProcess& player) {
    ASSERT_EQ(player.waitFor("menuSelectLanguage"), "ok");
    ASSERT_TRUE(player.press("menuSelectLanguage/English"));
    ASSERT_EQ(player.waitFor("showGameStartScreen"), "ok");
    ASSERT_TRUE(player.press("showGameStartScreen/multiplayer_button"));
    ASSERT_TRUE(player.press("showGameStartMultiPlayerScreenNew/loadGameStartNewMultiPlayerOnline"));
    ASSERT_EQ(player.waitFor("showGameStartMultiPlayerOnlineScreen"), "ok");
}

// Frames until the hub's connect has given the device its account; 0 when it never did.
inline int connectedAccount(PlayerProcess& player) {
    constexpr int kRounds = 100, kFramesPerRound = 20;
    for (int round = 0; round < kRounds; ++round) {
        if (const int account = player.field("uID"); account > 0) return account;
        player.frames(kFramesPerRound);
    }
    return player.field("uID");
}

}  // namespace testing_support
