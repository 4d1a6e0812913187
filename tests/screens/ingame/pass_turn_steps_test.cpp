// What the pass-turn screen does to the game around a turn: the fields cleared when shown, the
// next screen by kind of game, the first news page's filter, and when a turn is still pending.
#include "screens/ingame/pass_turn_steps.h"

#include <gtest/gtest.h>

#include "state/constants.h"
#include "state/zimo_handler.h"
#include "turn/pass_turn_process.h"

namespace {

// Every field starts away from its cleared value, so each expectation fails if startTurnShowing
// skips that field. The number moves from 1 to 21, the one the menu's pass-turn option writes.
TEST(PassTurnSteps, EachShowingClearsTheAdvertMapAndUpdateState) {
    Zimo_Handler h;
    h.showingAds = h.requestInterstitial = h.showAds = h.updateMapUI = true;
    h.updateGameDataStatus = 4;
    h.showScreenNumber = 1;
    startTurnShowing(h);
    // One expectation covers four flags: it holds only when all of them are false.
    EXPECT_FALSE(h.showingAds || h.requestInterstitial || h.showAds || h.updateMapUI);
    EXPECT_EQ(h.updateGameDataStatus, 0);
    EXPECT_EQ(h.showScreenNumber, 21);
}

// Leaving wins over the kind of game, as types 1, 2 and 3 all end at the start screen. Without it,
// the unset type 0 is treated like single-player 1.
TEST(PassTurnSteps, TheNextScreenFollowsTheKindOfGameUnlessBackWasPressedOut) {
    struct Case {
        int type;
        bool leave;
        AfterTurn next;
    };
    for (Case c : {Case{1, false, AfterTurn::NewsPage}, Case{0, false, AfterTurn::NewsPage},
                   Case{2, false, AfterTurn::HotSeatLobby}, Case{3, false, AfterTurn::OnlineGameLobby},
                   Case{1, true, AfterTurn::StartScreen}, Case{2, true, AfterTurn::StartScreen},
                   Case{3, true, AfterTurn::StartScreen}})
        EXPECT_EQ(afterTurn(c.type, c.leave), c.next) << c.type << (c.leave ? " leaving" : "");
}

// Region 7 with country 0 is the unfiltered state, the same pair the menu writes when it opens the
// economy news as screen 10.
TEST(PassTurnSteps, TheFirstNewsPageShowsEveryCountryAndNoAdvert) {
    Zimo_Handler h;
    h.showingAds = h.showAds = true;
    h.DCountryID = 5;
    h.selectedRegionDone = 8;
    prepareFirstNewsPage(h);
    EXPECT_FALSE(h.showingAds || h.showAds);
    EXPECT_EQ(h.DCountryID, 0);
    EXPECT_EQ(h.selectedRegionDone, 7);
    EXPECT_EQ(h.showScreenNumber, 10);
}

// Either field alone keeps the turn pending. A full progress bar still counts, since the turn is
// over only once shownProgress is back at 0.
TEST(PassTurnSteps, ATurnIsPendingFromItsStartUntilTheScreenHandledItsEnd) {
    struct Case {
        bool runUpdate;
        int shown;
        bool pending;
    };
    for (Case c : {Case{true, 0, true}, Case{false, 100, true}, Case{false, Constants::maxValueProgressBar, true},
                   Case{false, 0, false}}) {
        PassTurnProcess::runUpdate = c.runUpdate;
        PassTurnProcess::shownProgress = c.shown;
        EXPECT_EQ(turnPending(), c.pending) << c.runUpdate << " " << c.shown;
    }
    // Both fields are static and outlive this test, so they are left idle for tests that run later
    // in the same process.
    PassTurnProcess::runUpdate = false;
    PassTurnProcess::shownProgress = 0;
}

}  // namespace
