// What the new-game loading screen does to the game while it waits: the shared Back count, the
// online registration chain, the first screen of each kind of game, and the cancel of an online
// load.
#include "screens/start/new_game_loading_steps.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "screens/base/counted_back.h"
#include "state/constants.h"
#include "state/server_requests.h"
#include "state/zimo_handler.h"
#include "turn/general_news_page_flag.h"

namespace {

constexpr int kBuilt = Constants::startNewGameMaxProgressBar;

TEST(CountedBack, ActsAtTheMarkAndResetsTheSharedCount) {
    struct Case {
        int countBefore, presses;
        bool acts;
        int countAfter;
    };
    for (Case c : {Case{0, 3, false, 1}, Case{1, 3, false, 2}, Case{2, 3, true, 0},
                   // presses left over from another screen count here too
                   Case{5, 3, true, 0}, Case{0, 2, false, 1}, Case{1, 2, true, 0}}) {
        Zimo_Handler h;
        h.countBackClicks = c.countBefore;
        EXPECT_EQ(countedBackActs(h, c.presses), c.acts) << c.countBefore << " of " << c.presses;
        EXPECT_EQ(h.countBackClicks, c.countAfter) << c.countBefore << " of " << c.presses;
    }
}

class OnlineRegistration : public ::testing::Test {
protected:
    OnlineRegistration() {
        h.server = &server;
        h.typeOfGamePlaying = 3;
    }
    Zimo_Handler h;
    RecordingServerRequests server;
};

TEST_F(OnlineRegistration, ChecksAtOnceCreatesOnceBuiltThenFetchesAndRoutes) {
    int progress = 9;
    h.createGameStep1 = true;
    h.checkGameStatus = 7;  // an earlier reply
    advanceOnlineGameRegistration(h, progress);
    EXPECT_EQ(server.asked, std::vector<std::string>{"checkGame"});
    EXPECT_TRUE(h.createGameStep2);
    EXPECT_EQ(h.checkGameStatus, 0);

    // The check answers before the build is done: the game is not sent half built.
    h.checkGameStatus = 2;
    advanceOnlineGameRegistration(h, progress);
    EXPECT_EQ(server.asked.size(), 1u);
    EXPECT_EQ(takeNewGameRoute(h, progress), NewGameRoute::Wait);

    progress = kBuilt;
    h.createGameStatus = 9;
    advanceOnlineGameRegistration(h, progress);
    EXPECT_EQ(server.asked.back(), "createGame");
    EXPECT_FALSE(h.createGameStep2);
    EXPECT_EQ(h.createGameStatus, 0);
    EXPECT_EQ(takeNewGameRoute(h, progress), NewGameRoute::Wait);

    h.createGameStatus = 1;
    h.countrySelect1 = 5;
    h.worldPassword = 77;
    advanceOnlineGameRegistration(h, progress);
    EXPECT_EQ(server.asked.back(), "getGameData");
    EXPECT_TRUE(h.createGameStep3);
    EXPECT_EQ(h.createGameStatus, 0);
    // The world's seats are cleared for the fetched copy; its password stays.
    EXPECT_EQ(h.countrySelect1, 0);
    EXPECT_EQ(h.worldPassword, 77);

    h.getGameDataStatus = 1;
    advanceOnlineGameRegistration(h, progress);
    EXPECT_FALSE(h.createGameStep3);
    EXPECT_TRUE(h.createGameStep4);
    EXPECT_EQ(h.getGameDataStatus, 0);
    EXPECT_EQ(server.asked.size(), 3u);

    EXPECT_EQ(takeNewGameRoute(h, progress), NewGameRoute::OnlineGameLobby);
    EXPECT_EQ(progress, 0);
    EXPECT_FALSE(h.createGameStep4);
}

TEST_F(OnlineRegistration, OtherRepliesLeaveTheChainWaiting) {
    int progress = kBuilt;
    h.createGameStep1 = true;
    advanceOnlineGameRegistration(h, progress);
    for (int reply : {1, 3, 4}) {
        h.checkGameStatus = reply;
        advanceOnlineGameRegistration(h, progress);
        EXPECT_TRUE(h.createGameStep2) << reply;
    }
    h.checkGameStatus = 2;
    advanceOnlineGameRegistration(h, progress);
    h.createGameStatus = 2;
    advanceOnlineGameRegistration(h, progress);
    EXPECT_FALSE(h.createGameStep3);
    EXPECT_EQ(server.asked, (std::vector<std::string>{"checkGame", "createGame"}));
    EXPECT_EQ(takeNewGameRoute(h, progress), NewGameRoute::Wait);
    EXPECT_EQ(progress, kBuilt);
}

TEST_F(OnlineRegistration, BackClearsTheChainAndDropsTheRepliesOnTheirWay) {
    h.createGameStep2 = h.createGameStep3 = true;
    h.checkGameStatus = 2;
    h.createGameStatus = 1;
    h.getGameDataStatus = 1;
    abandonOnlineGameRegistration(h);
    EXPECT_FALSE(h.createGameStep1 || h.createGameStep2 || h.createGameStep3 || h.createGameStep4);
    EXPECT_EQ(h.checkGameStatus, 0);
    EXPECT_EQ(h.createGameStatus, 0);
    EXPECT_EQ(h.getGameDataStatus, 0);
    EXPECT_EQ(server.asked, std::vector<std::string>{"dropPendingReplies"});

    // The next game built is a single-player one: nothing is uploaded or fetched.
    h.typeOfGamePlaying = 1;
    int progress = kBuilt;
    advanceOnlineGameRegistration(h, progress);
    EXPECT_EQ(takeNewGameRoute(h, progress), NewGameRoute::EnterGame);
    EXPECT_EQ(server.asked.size(), 1u);
}

TEST(NewGameRoute, ByKindOnceTheProgressIsExactlyComplete) {
    struct Case {
        int type, progress;
        bool step4;
        NewGameRoute route;
        int progressAfter;
    };
    using R = NewGameRoute;
    for (Case c : {Case{1, kBuilt, false, R::EnterGame, 0}, Case{0, kBuilt, false, R::EnterGame, 0},
                   Case{2, kBuilt, false, R::HotSeatLobby, 0}, Case{3, kBuilt, true, R::OnlineGameLobby, 0},
                   Case{3, kBuilt, false, R::Wait, kBuilt}, Case{1, kBuilt - 1, false, R::Wait, kBuilt - 1},
                   Case{3, kBuilt - 1, true, R::Wait, kBuilt - 1},
                   // a value that passes the end never routes
                   Case{1, kBuilt + 1, false, R::Wait, kBuilt + 1}, Case{2, 0, false, R::Wait, 0}}) {
        SCOPED_TRACE("type " + std::to_string(c.type) + " progress " + std::to_string(c.progress));
        Zimo_Handler h;
        h.typeOfGamePlaying = c.type;
        h.createGameStep4 = c.step4;
        GeneralNewsPageFlags::clearData = false;
        int progress = c.progress;
        EXPECT_EQ(takeNewGameRoute(h, progress), c.route);
        EXPECT_EQ(progress, c.progressAfter);
        EXPECT_EQ(h.createGameStep4, c.step4 && c.route == R::Wait);
        // The new game's news are taken afresh once it routes, as after a turn pass.
        EXPECT_EQ(h.loadNews, c.route != R::Wait);
        EXPECT_EQ(GeneralNewsPageFlags::clearData, c.route != R::Wait);
    }
}

}  // namespace
