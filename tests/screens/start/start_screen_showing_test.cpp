// What a showing of the start screen does to the game, without a scene.
#include "screens/start/start_screen_showing.h"

#include <gtest/gtest.h>

#include "state/sample_documents.h"
#include "state/state_fixture.h"

namespace {

using StartScreenShowing = StateFixture;

// Each showing adds one to the stored login count and judges the player by the new count. The
// first call moves it from 1 to 2 and answers false; the second moves it to 3 and answers true,
// which is where isReturningPlayer turns over.
TEST_F(StartScreenShowing, AFreshSaveCountsTwoThenThreeAndEachCountIsSaved) {
    EXPECT_FALSE(recordStartScreenShowing(handler, saves, db, "device-a"));
    EXPECT_EQ(saves.PlayerSettings().login, 2);
    // The count is checked in the file as well as in memory, so a showing that counted without
    // saving would be caught here.
    EXPECT_EQ(fileDocument().playerSettings.login, 2);
    EXPECT_TRUE(recordStartScreenShowing(handler, saves, db, "device-a"));
    EXPECT_EQ(fileDocument().playerSettings.login, 3);
    EXPECT_EQ(handler.deviceUniqueID, "device-a");
}

TEST_F(StartScreenShowing, EachShowingClearsTheAdvertState) {
    handler.requestInterstitial = true;
    handler.showingAds = true;
    // The setting starts at 1 so that the 0 read from the file at the end has to come from the
    // showing.
    saves.PlayerSettings().buy = 1;
    recordStartScreenShowing(handler, saves, db, "d");
    EXPECT_FALSE(handler.requestInterstitial);
    EXPECT_FALSE(handler.showingAds);
    EXPECT_EQ(fileDocument().playerSettings.buy, 0);
}

// A returning player's online game is dropped from memory; other games, and a first run, keep it.
TEST_F(StartScreenShowing, OnlyAReturningPlayersOnlineGameIsEmptied) {
    struct Case {
        int loginBefore;
        int typeOfGamePlaying;
        bool emptied;
    };
    // The login is one below the count that decides: 2 becomes 3 and makes a returning player,
    // while 1 becomes 2 and is still a first run. Type 3 is the online game.
    for (const Case c : {Case{2, 3, true}, Case{2, 1, false}, Case{2, 2, false}, Case{1, 3, false}}) {
        // The tables are filled again for each case, because the case before may have emptied
        // them.
        saves.game() = sample::playableGame();
        saves.PlayerSettings().login = c.loginBefore;
        handler.typeOfGamePlaying = c.typeOfGamePlaying;
        recordStartScreenShowing(handler, saves, db, "d");
        EXPECT_EQ(db.verifyPlayingGame() == 0, c.emptied) << c.loginBefore << " " << c.typeOfGamePlaying;
    }
}

TEST_F(StartScreenShowing, TheRunStartsWithItsFlagsCleared) {
    for (bool readerOn : {false, true}) {
        // Everything is set again on both passes, so the second pass does not succeed on what the
        // first one cleared.
        handler.loadActivated = handler.leaveApp = handler.checkForCountDownInCountriesSelect = true;
        handler.requestInterstitial = handler.showingAds = true;
        handler.accessibilityCheck = true;
        handler.countBackClicks = 1;
        handler.selectedCountryDone = 5;
        handler.selectedDifficultyDone = 2;
        saves.PlayerSettings().buy = 1;
        startRunAtStartScreen(handler, saves, readerOn);
        EXPECT_FALSE(handler.loadActivated);
        EXPECT_FALSE(handler.leaveApp);
        EXPECT_FALSE(handler.checkForCountDownInCountriesSelect);
        EXPECT_FALSE(handler.requestInterstitial);
        EXPECT_FALSE(handler.showingAds);
        EXPECT_EQ(saves.PlayerSettings().buy, 0);
        EXPECT_EQ(handler.countBackClicks, 0);
        EXPECT_EQ(handler.selectedCountryDone, 0);
        EXPECT_EQ(handler.selectedDifficultyDone, 0);
        // The mirror is only cleared while the reader is off.
        EXPECT_EQ(handler.accessibilityCheck, readerOn);
    }
}

// Each limit is tested on both sides, at 2 and 3 and at 10 and 11.
TEST(StartScreenLogins, LinksWaitForTheEleventhLogin) {
    EXPECT_FALSE(isReturningPlayer(2));
    EXPECT_TRUE(isReturningPlayer(3));
    EXPECT_FALSE(showsLinks(10));
    EXPECT_TRUE(showsLinks(11));
}

}  // namespace
