// What the new-game loading screen does to the game while it waits: the shared Back count, the
// online registration chain, the first screen of each kind of game, and the cancel of an online
// load.
#include "screens/start/new_game_loading_steps.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "screens/base/counted_back.h"
#include "state/constants.h"
#include "state/reply_unused.h"
#include "state/server_requests.h"
#include "state/zimo_handler.h"
#include "turn/general_news_page_flag.h"

namespace {

// The progress at which the build counts as finished. Routing compares for equality, so one below
// and one above both wait.
constexpr int kBuilt = Constants::startNewGameMaxProgressBar;

TEST(CountedBack, ActsAtTheMarkAndResetsTheSharedCount) {
    struct Case {
        int countBefore, presses;
        bool acts;
        int countAfter;
    };
    // The press being handled is counted first, then compared with the mark: 2 + 1 reaches 3, acts
    // and resets to 0, while 1 + 1 stays at 2. A leftover 5 becomes 6, which is past the mark and
    // acts as well.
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
    // Runs one frame of the chain and returns the number of the message to show, or 0 for none.
    // The registration object is kept between calls because it holds the world's values while the
    // fetch is under way.
    int advance(int progress) { return advanceOnlineGameRegistration(h, progress, registration); }

    Zimo_Handler h;
    RecordingServerRequests server;
    OnlineGameRegistration registration;
};

TEST_F(OnlineRegistration, ChecksAtOnceCreatesOnceBuiltThenFetchesAndRoutes) {
    // Any value short of kBuilt would do: the check may go out during the build, the creation may
    // not.
    int progress = 9;
    h.createGameStep1 = true;
    h.checkGameStatus = 7;  // an earlier reply
    advance(progress);
    EXPECT_EQ(server.asked, std::vector<std::string>{"checkGame"});
    EXPECT_TRUE(h.createGameStep2);
    // Sending a request zeroes its status first. Without that, the old 7 would be read as the
    // answer to the new check.
    EXPECT_EQ(h.checkGameStatus, 0);

    // The check answers before the build is done: the game is not sent half built.
    h.checkGameStatus = 2;
    advance(progress);
    EXPECT_EQ(server.asked.size(), 1u);
    EXPECT_EQ(takeNewGameRoute(h, progress), NewGameRoute::Wait);

    // The answer 2 was left waiting in checkGameStatus, so the first frame with a finished build
    // creates the game without asking again.
    progress = kBuilt;
    h.createGameStatus = 9;
    advance(progress);
    EXPECT_EQ(server.asked.back(), "createGame");
    EXPECT_FALSE(h.createGameStep2);
    EXPECT_EQ(h.createGameStatus, 0);
    EXPECT_EQ(takeNewGameRoute(h, progress), NewGameRoute::Wait);

    h.createGameStatus = 1;
    h.countrySelect1 = 5;
    h.worldPassword = 77;
    advance(progress);
    EXPECT_EQ(server.asked.back(), "getGameData");
    EXPECT_TRUE(h.createGameStep3);
    EXPECT_EQ(h.createGameStatus, 0);
    // The world's seats are cleared for the fetched copy; its password stays.
    EXPECT_EQ(h.countrySelect1, 0);
    EXPECT_EQ(h.worldPassword, 77);

    // The answer to the fetch sends nothing more; it only trades step 3 for step 4, which the
    // route waits for.
    h.getGameDataStatus = 1;
    advance(progress);
    EXPECT_FALSE(h.createGameStep3);
    EXPECT_TRUE(h.createGameStep4);
    EXPECT_EQ(h.getGameDataStatus, 0);
    EXPECT_EQ(server.asked.size(), 3u);

    // Taking the route uses it up: progress returns to 0 and step 4 is cleared, so the next frame
    // can't route a second time.
    EXPECT_EQ(takeNewGameRoute(h, progress), NewGameRoute::OnlineGameLobby);
    EXPECT_EQ(progress, 0);
    EXPECT_FALSE(h.createGameStep4);
}

TEST(OnlineRegistrationEnd, AnAnswerItCannotGoOnFromEndsTheChainWithTheWorldAsItWas) {
    using Reason = ReplyUnused;
    // How far the chain is driven with good answers before the bad one arrives.
    enum class At { Check, Create, Fetch };
    struct Case {
        const char* name;
        At at;
        // A request just sent also has status 0, so for these rows it is the reason that tells a
        // failed reply from one still on its way.
        int status;
        Reason reason;
        // A connection failure gives 68 at each of the three steps; the other endings give 99.
        int message;
    };
    for (const Case& c : {
             Case{"check: connection failure", At::Check, 0, Reason::connectionFailure, 68},
             Case{"check: unusable reply", At::Check, 0, Reason::unusableReply, 99},
             Case{"check: the server holds a game already", At::Check, 1, Reason::none, 99},
             Case{"check: refused", At::Check, 3, Reason::none, 99},
             Case{"create: connection failure", At::Create, 0, Reason::connectionFailure, 68},
             Case{"create: refused", At::Create, 4, Reason::none, 99},
             Case{"fetch: connection failure", At::Fetch, 0, Reason::connectionFailure, 68},
             Case{"fetch: unusable game state", At::Fetch, 0, Reason::unusableGameData, 99},
             Case{"fetch: refused", At::Fetch, 2, Reason::none, 99},
         }) {
        SCOPED_TRACE(c.name);
        Zimo_Handler h;
        RecordingServerRequests server;
        OnlineGameRegistration registration;
        const auto advance = [&](int progress) { return advanceOnlineGameRegistration(h, progress, registration); };
        h.server = &server;
        h.typeOfGamePlaying = 3;
        h.worldID = 41;
        h.countrySelect2 = 6;
        h.nickname2 = "Mira";
        h.playerTurn = 2;

        h.createGameStep1 = true;
        EXPECT_EQ(advance(kBuilt), 0);
        // Each advance moves one step on: the call above sent the check, the answer 2 sends the
        // creation here, and the answer 1 below sends the fetch.
        if (c.at != At::Check) {
            h.checkGameStatus = 2;
            EXPECT_EQ(advance(kBuilt), 0);
        }
        if (c.at == At::Fetch) {
            h.createGameStatus = 1;
            EXPECT_EQ(advance(kBuilt), 0);
            EXPECT_EQ(h.countrySelect2, 0) << "cleared for the fetched copy";
        }
        // Picks the status field of the step under test, and the next pointer picks the matching
        // reason, so one body serves all three steps.
        int Zimo_Handler::*status = c.at == At::Check    ? &Zimo_Handler::checkGameStatus
                                    : c.at == At::Create ? &Zimo_Handler::createGameStatus
                                                         : &Zimo_Handler::getGameDataStatus;
        ReplyUnused Zimo_Handler::*unused = c.at == At::Check    ? &Zimo_Handler::checkGameUnused
                                            : c.at == At::Create ? &Zimo_Handler::createGameUnused
                                                                 : &Zimo_Handler::getGameDataUnused;
        h.*status = c.status;
        h.*unused = c.reason;
        EXPECT_EQ(advance(kBuilt), c.message);
        EXPECT_FALSE(h.createGameStep1 || h.createGameStep2 || h.createGameStep3 || h.createGameStep4);
        EXPECT_EQ(h.worldID, 41);
        // In the fetch cases this was 0 a moment ago, so the 6 has been put back from the
        // registration's copy. In the earlier steps it was never cleared.
        EXPECT_EQ(h.countrySelect2, 6);
        EXPECT_EQ(h.nickname2, "Mira");
        EXPECT_EQ(h.playerTurn, 2);
        // Reported once: the next frames send and say nothing.
        const std::size_t asked = server.asked.size();
        EXPECT_EQ(advance(kBuilt), 0);
        EXPECT_EQ(server.asked.size(), asked);
        // Even at full progress an online game can't route, because step 4 was never reached.
        int progress = kBuilt;
        EXPECT_EQ(takeNewGameRoute(h, progress), NewGameRoute::Wait);
    }
}

TEST_F(OnlineRegistration, TheCheckWaitsForTheBuildWithoutReportingAnything) {
    h.createGameStep1 = true;
    EXPECT_EQ(advance(9), 0);
    h.checkGameStatus = 2;
    // The good answer stays unread for three frames. Step 2 has to remain set meanwhile, or the
    // creation would not follow once the build is done.
    for (int frame = 0; frame < 3; ++frame) EXPECT_EQ(advance(9), 0);
    EXPECT_TRUE(h.createGameStep2);
    EXPECT_EQ(server.asked, std::vector<std::string>{"checkGame"});
}

TEST_F(OnlineRegistration, BackClearsTheChainAndDropsTheRepliesOnTheirWay) {
    h.createGameStep2 = h.createGameStep3 = true;
    h.checkGameStatus = 2;
    h.createGameStatus = 1;
    h.getGameDataStatus = 1;
    // This form takes no registration, so it clears the steps and statuses without a world to put
    // back.
    abandonOnlineGameRegistration(h);
    EXPECT_FALSE(h.createGameStep1 || h.createGameStep2 || h.createGameStep3 || h.createGameStep4);
    EXPECT_EQ(h.checkGameStatus, 0);
    EXPECT_EQ(h.createGameStatus, 0);
    EXPECT_EQ(h.getGameDataStatus, 0);
    EXPECT_EQ(server.asked, std::vector<std::string>{"dropPendingReplies"});

    // The next game built is a single-player one: nothing is uploaded or fetched.
    h.typeOfGamePlaying = 1;
    int progress = kBuilt;
    advance(progress);
    EXPECT_EQ(takeNewGameRoute(h, progress), NewGameRoute::EnterGame);
    // Still one entry, the drop from before: neither advancing nor routing a single-player game
    // asked the server for anything.
    EXPECT_EQ(server.asked.size(), 1u);
}

TEST_F(OnlineRegistration, BackDuringTheFetchPutsTheWorldBack) {
    h.worldID = 41;
    h.countrySelect1 = 5;
    h.createGameStep1 = true;
    advance(kBuilt);
    h.checkGameStatus = 2;
    advance(kBuilt);
    h.createGameStatus = 1;
    advance(kBuilt);
    // Makes sure the fetch has really cleared the world; otherwise finding 41 below would prove
    // nothing.
    ASSERT_EQ(h.worldID, 0);
    // Given the registration, abandoning also restores the world it copied before the fetch.
    abandonOnlineGameRegistration(h, registration);
    EXPECT_EQ(h.worldID, 41);
    EXPECT_EQ(h.countrySelect1, 5);
    EXPECT_FALSE(h.createGameStep3);
    EXPECT_EQ(server.asked.back(), "dropPendingReplies");
}

TEST(NewGameRoute, ByKindOnceTheProgressIsExactlyComplete) {
    struct Case {
        int type, progress;
        // Matters only for type 3, which waits at full progress until this is set. The other kinds
        // route on progress alone.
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
        // Shared by all handlers, so a case that routed would leave it true and spoil the next one
        // that has to wait.
        GeneralNewsPageFlags::clearData = false;
        int progress = c.progress;
        EXPECT_EQ(takeNewGameRoute(h, progress), c.route);
        EXPECT_EQ(progress, c.progressAfter);
        // Step 4 is used up only by routing: with progress one short of the end it stays set for a
        // later frame.
        EXPECT_EQ(h.createGameStep4, c.step4 && c.route == R::Wait);
        // The new game's news are taken afresh once it routes, as after a turn pass.
        EXPECT_EQ(h.loadNews, c.route != R::Wait);
        EXPECT_EQ(GeneralNewsPageFlags::clearData, c.route != R::Wait);
    }
}

}  // namespace
