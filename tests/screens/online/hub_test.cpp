// The online hub in the game scene, driven as a player would: the login and the version check at
// its first showing, the totals, the update dialog once a run, the lists its buttons fetch, and
// every fault reported once with a way to try again. The replies are written as the server
// client writes them. Every text shows its key's name.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/input.h"
#include "net/screen_flags.h"
#include "online_test_screens.h"
#include "screens/online/show_game_start_multi_player_online_screen.h"
#include "screens/popups/error_messages.h"
#include "state/server_requests.h"
#include "state/zimo_handler.h"
#include "support/game_driver.h"

namespace {

using engine::testing::GameDriver;
using Hub = showGameStartMultiPlayerOnlineScreen;
using onlinetest::ShownError;

constexpr const char* kHub = "showGameStartMultiPlayerOnlineScreen/";
// Builds the scene path of an element of the hub from its name.
std::string on(const std::string& name) { return kHub + name; }

class OnlineHub : public ::testing::Test {
protected:
    void SetUp() override {
        game.start(GameDriver::Texts::KeyNames);
        // These flags are static and outlive the driver of one test. Cleared here, a flag found
        // raised later was raised by the test itself.
        net::WorldsLobbyFlags::updateData = net::HistoryLobbyFlags::updateData = false;
        net::PlayersLobbyFlags::updateData = false;
    }

    void showHub() { onlinetest::openScreen(game, ScreenId::showGameStartMultiPlayerOnlineScreen); }
    // The hub shown and its login answered with `status`.
    void showLoggedIn(int status = 1) {
        showHub();
        // The login takes two frames: the request leaves in the first, and the status written
        // after it is taken in the second. A status set before the first frame would not be an
        // answer to this request.
        game.runFrames(1);  // the connect goes out
        h().multiplayerCheckStatus = status;
        game.runFrames(1);
    }
    // Counts the requests of one name since the list was last cleared. Some tests clear it between
    // passes to count from zero.
    int asked(const std::string& request) {
        const auto& list = game.server().asked;
        return static_cast<int>(std::count(list.begin(), list.end(), request));
    }
    Zimo_Handler& h() { return game.handler(); }
    ShownError shownError() { return onlinetest::shownError(game); }

    GameDriver game;
};

TEST_F(OnlineHub, ItsFirstShowingLogsInWithTheVersionCheckAndLaterShowingsDoNot) {
    // Starts from another value, so the 3 checked after the showing was set by the hub. It is
    // there before any frame has run.
    h().typeOfGamePlaying = 1;
    showHub();
    EXPECT_EQ(h().typeOfGamePlaying, 3);
    EXPECT_EQ(h().showScreenNumber, 14);
    EXPECT_EQ(game.soundsPlayed().back(), "waitsound12");
    // Showing the hub sends nothing by itself; the login and the version check both leave in its
    // first frame.
    game.runFrames(1);
    EXPECT_EQ(asked("connect"), 1);
    EXPECT_EQ(asked("versionCheck"), 1);
    h().multiplayerCheckStatus = 1;
    game.runFrames(1);
    EXPECT_EQ(h().multiplayerCheckStatus, 0);  // taken
    // Leaving and coming back within the same run. Several frames follow, and both counts stay at
    // 1 because the accepted login is remembered.
    ASSERT_TRUE(game.pressButton(on("loadGameStartScreen")));
    EXPECT_TRUE(game.shows(ScreenId::showGameStartScreen));
    showHub();
    game.runFrames(3);
    EXPECT_EQ(asked("connect"), 1);
    EXPECT_EQ(asked("versionCheck"), 1);
    EXPECT_TRUE(game.shows(ScreenId::showGameStartMultiPlayerOnlineScreen));
}

TEST_F(OnlineHub, ButtonsShowTheirKeysAndTheSettingsCaptionJoinsTwo) {
    showLoggedIn();
    EXPECT_EQ(game.textOf(on("title")), "GAMEUPDATE1272");
    EXPECT_EQ(game.textOf(on("continuePlayingText")), "CHOOSECOUNTY5");
    EXPECT_EQ(game.textOf(on("joinWorldText")), "MULTIPL4");
    EXPECT_EQ(game.textOf(on("createWorldText")), "MULTIPL3");
    EXPECT_EQ(game.textOf(on("loadHistoryText")), "MULTIPL7");
    EXPECT_EQ(game.textOf(on("loadLeaderboardsText")), "achievements5");
    // The caption joins two texts with a space, while the other buttons show a single key.
    EXPECT_EQ(game.textOf(on("onlineSettingsUserText")), "GAMEUPDATE1272 sandbox_1");
    EXPECT_EQ(game.textOf(on("loadGameStartScreenText")), "BACK");
}

TEST_F(OnlineHub, TheTotalsShowOnlyWhenBothArePositive) {
    struct Case {
        int players, games;
        bool shown;
    };
    // One figure above zero is not enough: 1200 players with 0 games hides the panel as 0 players
    // with 7 games does.
    for (const Case c : {Case{0, 0, false}, Case{1200, 0, false}, Case{0, 7, false}, Case{1200, 7, true}}) {
        SCOPED_TRACE(std::to_string(c.players) + " players, " + std::to_string(c.games) + " games");
        // Each case needs a run of its own, because the login, whose reply brings the figures, is
        // sent only at the first showing of a run.
        GameDriver fresh;
        fresh.start(GameDriver::Texts::KeyNames);
        onlinetest::openScreen(fresh, ScreenId::showGameStartMultiPlayerOnlineScreen);
        EXPECT_FALSE(fresh.isVisible(on("totalsPanel")));  // nothing counted before the login
        fresh.runFrames(1);
        // The figures are in place before the status is set, since the status is what makes the
        // hub take the reply.
        fresh.handler().totalPlayersInGame = c.players;  // the connect reply's figures
        fresh.handler().totalActiveGames = c.games;
        fresh.handler().multiplayerCheckStatus = 1;
        fresh.runFrames(1);
        EXPECT_EQ(fresh.isVisible(on("totalsPanel")), c.shown);
        if (c.shown) {
            // The player count is shown with a thousands separator, so 1200 becomes 1,200, while 7
            // stays as it is.
            EXPECT_EQ(fresh.textOf(on("totalPlayersInGame")), "MULTIPL208: 1,200");
            EXPECT_EQ(fresh.textOf(on("totalActiveGames")), "MULTIPL196: 7");
        }
    }
}

TEST_F(OnlineHub, RepliesTwoAndThreeLogInAsOneDoes) {
    for (int status : {2, 3}) {
        SCOPED_TRACE(status);
        GameDriver fresh;
        fresh.start(GameDriver::Texts::KeyNames);
        onlinetest::openScreen(fresh, ScreenId::showGameStartMultiPlayerOnlineScreen);
        fresh.runFrames(1);
        fresh.handler().multiplayerCheckStatus = status;
        fresh.runFrames(2);
        EXPECT_TRUE(fresh.shows(ScreenId::showGameStartMultiPlayerOnlineScreen));
        EXPECT_EQ(fresh.handler().multiplayerCheckStatus, 0);
        // The flag stands for a login still owed. It is down after statuses 2 and 3 and stays up
        // after a failed login, as the next test shows.
        EXPECT_FALSE(Hub::connectMultiplayer);
    }
}

TEST_F(OnlineHub, AFailedLoginIsReportedOnceWithTheWayToTheStartAndSentAgainAtTheNextShowing) {
    struct Case {
        const char* name;
        ReplyUnused reason;
        int status;
        const char* text;
    };
    // A login fails in two ways: with a reason while the status stays 0, or with a status outside
    // 1 to 3 and no reason. The values 4 and -1 test both sides of that range.
    for (const Case c :
         {Case{"connection failure", ReplyUnused::connectionFailure, 0, onlinetest::kConnectionFailureText},
          Case{"unusable reply", ReplyUnused::unusableReply, 0, onlinetest::kUnusableReplyText},
          Case{"status 4", ReplyUnused::none, 4, onlinetest::kUnusableReplyText},
          Case{"status below 0", ReplyUnused::none, -1, onlinetest::kUnusableReplyText}}) {
        SCOPED_TRACE(c.name);
        GameDriver fresh;
        fresh.start(GameDriver::Texts::KeyNames);
        onlinetest::openScreen(fresh, ScreenId::showGameStartMultiPlayerOnlineScreen);
        fresh.runFrames(1);
        // The reason and the status are written before the same frame, so the hub sees the whole
        // fault at once.
        fresh.handler().multiplayerCheckUnused = c.reason;
        fresh.handler().multiplayerCheckStatus = c.status;
        fresh.runFrames(1);
        const ShownError expected{c.text, ErrorReturnCode::OnlineLoginFailed};
        EXPECT_EQ(onlinetest::shownError(fresh), expected);
        // Still up after the failure, and this is what makes the next showing send the login
        // again.
        EXPECT_TRUE(Hub::connectMultiplayer);
        // Closing this error leads to the start screen and not back to the hub, which cannot be
        // used without a login.
        ASSERT_TRUE(fresh.pressButton("popErrorShow/ExitIcon"));
        EXPECT_TRUE(fresh.shows(ScreenId::showGameStartScreen));
        // Frames on the start screen: the fault has been dealt with, so no second error opens and
        // no new login leaves until the hub is shown again.
        fresh.runFrames(2);
        EXPECT_TRUE(fresh.shows(ScreenId::showGameStartScreen));  // once
        // A reference to the server's own list, so connects() counts afresh at each call and also
        // sees requests made after this line.
        const auto& asked = fresh.server().asked;
        const auto connects = [&] { return std::count(asked.begin(), asked.end(), "connect"); };
        EXPECT_EQ(connects(), 1);
        onlinetest::openScreen(fresh, ScreenId::showGameStartMultiPlayerOnlineScreen);
        fresh.runFrames(1);
        EXPECT_EQ(connects(), 2);
        // The version check, never answered, goes with it again.
        EXPECT_EQ(std::count(asked.begin(), asked.end(), "versionCheck"), 2);
        EXPECT_EQ(fresh.handler().multiplayerCheckUnused, ReplyUnused::none);  // its starter cleared it
        // The second login is accepted, so an earlier failure leaves nothing behind that would
        // keep the hub from opening.
        fresh.handler().multiplayerCheckStatus = 1;
        fresh.runFrames(2);
        EXPECT_TRUE(fresh.shows(ScreenId::showGameStartMultiPlayerOnlineScreen));
    }
}

TEST_F(OnlineHub, AnotherVersionOffersTheUpdateOnceARun) {
    showLoggedIn();
    h().gameVersion = "4.4.1";  // this build's own version: nothing
    h().checkForGameVersion = true;
    h().gameVersionStatus = 1;
    game.runFrames(2);
    EXPECT_TRUE(game.shows(ScreenId::showGameStartMultiPlayerOnlineScreen));
    // The reply was taken even though it led to no dialog: the check is down and the status is 0
    // again, so it is not examined on every frame.
    EXPECT_FALSE(h().checkForGameVersion);
    EXPECT_EQ(h().gameVersionStatus, 0);

    // The dialog is offered once a run, so the different version gets a driver with a run and a
    // login of its own.
    GameDriver fresh;
    fresh.start(GameDriver::Texts::KeyNames);
    onlinetest::openScreen(fresh, ScreenId::showGameStartMultiPlayerOnlineScreen);
    fresh.runFrames(1);
    fresh.handler().gameVersion = "4.5.0";
    fresh.handler().checkForGameVersion = true;
    fresh.handler().gameVersionStatus = 1;
    // One frame is enough for the dialog to take the place of the hub.
    fresh.runFrames(1);
    EXPECT_TRUE(fresh.shows(ScreenId::popUpdateGame));
    EXPECT_FALSE(fresh.shows(ScreenId::showGameStartMultiPlayerOnlineScreen));
    ASSERT_TRUE(fresh.pressButton("popUpdateGame/clickNo"));
    // A second reply naming it again in this run opens nothing.
    onlinetest::openScreen(fresh, ScreenId::showGameStartMultiPlayerOnlineScreen);
    // Raises the request for the dialog directly. The hub must still stay open, because the
    // refusal earlier in this run has used up the one offer.
    Hub::showUpdateGamePopup = true;
    fresh.runFrames(2);
    EXPECT_TRUE(fresh.shows(ScreenId::showGameStartMultiPlayerOnlineScreen));
}

TEST_F(OnlineHub, AVersionReplyWithoutAVersionOffersNothing) {
    showLoggedIn();
    // An empty version differs from the game's own too, so it needs its own rule: without a
    // version in the reply there is no update to offer.
    h().gameVersion.clear();
    h().checkForGameVersion = true;
    h().gameVersionStatus = 1;
    game.runFrames(2);
    EXPECT_TRUE(game.shows(ScreenId::showGameStartMultiPlayerOnlineScreen));
}

TEST_F(OnlineHub, JoinAndContinueBeforeAReplyOpenTheWorldsLobbyOnceWhicheverComesFirst) {
    showLoggedIn();
    // Leftovers of an earlier world and search. Both have to be 0 right after the press, before
    // any reply, so that the new search does not start from them.
    h().worldID = 55;
    h().searchOption = 3;
    ASSERT_TRUE(game.pressButton(on("joinWorld")));
    EXPECT_EQ(asked("searchWorld"), 1);
    EXPECT_EQ(h().worldID, 0);  // the last world's fields are gone
    EXPECT_EQ(h().searchOption, 0);
    EXPECT_TRUE(h().updateSearchDefaultScreen);
    // The second request goes out while the first is still unanswered. Both lead to the same lobby
    // and share the one waiting flag, loadSearchWorlds.
    ASSERT_TRUE(game.pressButton(on("continuePlaying")));
    EXPECT_EQ(asked("continuePlayWorlds"), 1);
    EXPECT_TRUE(Hub::loadSearchWorlds);
    // The request made second is answered first. It opens the lobby and ends the waiting for both.
    h().worldContinuePlayStatus = 1;
    game.runFrames(1);
    EXPECT_TRUE(game.shows(ScreenId::showGameMultiplayerOnlineWorldsLobby));
    EXPECT_TRUE(net::WorldsLobbyFlags::updateData);
    EXPECT_EQ(h().worldContinuePlayStatus, 0);
    EXPECT_FALSE(h().updateSearchDefaultScreen);
    EXPECT_FALSE(Hub::loadSearchWorlds);
    // The later reply opens nothing when the hub is back.
    onlinetest::openScreen(game, ScreenId::showGameStartMultiPlayerOnlineScreen);
    // Lowered before the late reply comes in, so the check at the end shows whether that reply
    // raised it again.
    net::WorldsLobbyFlags::updateData = false;
    // The answer to the join request arrives with nobody waiting for it. The hub stays open and
    // the lobby is not told to refresh.
    h().worldSearchStatus = 1;
    game.runFrames(2);
    EXPECT_TRUE(game.shows(ScreenId::showGameStartMultiPlayerOnlineScreen));
    EXPECT_FALSE(net::WorldsLobbyFlags::updateData);
}

TEST_F(OnlineHub, HistoryAndLeaderboardsOpenTheirListsOnTheirReply) {
    struct Case {
        const char* button;
        const char* request;
        int Zimo_Handler::*status;
        ScreenId list;
        bool* updateData;
    };
    // The cases name the handler's status field through a member pointer and the lobby's flag
    // through a plain pointer, so one loop can drive lists that keep their state in different
    // places.
    for (const Case c : {Case{"loadHistory", "worldsHistory", &Zimo_Handler::worldsHistoryStatus,
                              ScreenId::showGameMultiplayerOnlineHistoryLobby, &net::HistoryLobbyFlags::updateData},
                         Case{"loadLeaderboards", "playersList", &Zimo_Handler::playersListStatus,
                              ScreenId::showGameMultiplayerOnlinePlayersLobby, &net::PlayersLobbyFlags::updateData}}) {
        SCOPED_TRACE(c.button);
        showLoggedIn();
        // A page left over from earlier browsing. A list opened from the hub starts at page 1,
        // whatever page was shown last.
        h().cPage = 4;
        ASSERT_TRUE(game.pressButton(on(c.button)));
        EXPECT_EQ(asked(c.request), 1);
        EXPECT_EQ(h().cPage, 1);
        h().*c.status = 1;
        game.runFrames(1);
        EXPECT_TRUE(game.shows(c.list));
        EXPECT_EQ(h().*c.status, 0);
        // The hub raises the flag of the screen it opens, which tells that lobby to build its rows
        // from the data that has just arrived.
        EXPECT_TRUE(*c.updateData);
        game.server().asked.clear();
    }
    EXPECT_EQ(h().filterOption, 1);
}

TEST_F(OnlineHub, AFailedListIsReportedOnceWithTheWayBackAndMayBeAskedAgain) {
    struct Case {
        const char* button;
        const char* request;
        int Zimo_Handler::*status;
        ReplyUnused Zimo_Handler::*reason;
        ScreenId screen;
    };
    using S = ScreenId;
    // Joining and continuing open the same lobby, but each has its own status and reason, so a
    // fault in either has to be noticed separately.
    const std::vector<Case> lists{{"joinWorld", "searchWorld", &Zimo_Handler::worldSearchStatus,
                                   &Zimo_Handler::worldSearchUnused, S::showGameMultiplayerOnlineWorldsLobby},
                                  {"continuePlaying", "continuePlayWorlds", &Zimo_Handler::worldContinuePlayStatus,
                                   &Zimo_Handler::worldContinuePlayUnused, S::showGameMultiplayerOnlineWorldsLobby},
                                  {"loadHistory", "worldsHistory", &Zimo_Handler::worldsHistoryStatus,
                                   &Zimo_Handler::worldsHistoryUnused, S::showGameMultiplayerOnlineHistoryLobby},
                                  {"loadLeaderboards", "playersList", &Zimo_Handler::playersListStatus,
                                   &Zimo_Handler::playersListUnused, S::showGameMultiplayerOnlinePlayersLobby}};
    std::vector<onlinetest::Fault> faults = onlinetest::recordedFaults();
    // Joins the faults shared by the online tests. A refusal has no reason and is known by its
    // status of 2 alone.
    faults.push_back({"refusal", ReplyUnused::none, 2, onlinetest::kUnusableReplyText});
    showLoggedIn();
    for (const Case& list : lists) {
        for (const onlinetest::Fault& fault : faults) {
            SCOPED_TRACE(std::string(list.button) + ", " + fault.name);
            // Cleared for each pair of list and fault, so the counts below are 1 after the first
            // press and 2 after the second.
            game.server().asked.clear();
            ASSERT_TRUE(game.pressButton(on(list.button)));
            ASSERT_EQ(asked(list.request), 1);
            h().*list.reason = fault.reason;
            h().*list.status = fault.status;
            game.runFrames(1);
            // Here closing the error returns to the hub. The login was accepted, so the player can
            // go on from there, unlike after a failed login.
            const ShownError expected{fault.text, ErrorReturnCode::OnlineHub};
            EXPECT_EQ(shownError(), expected);
            // The waiting is over after a fault as well. If it were not, the joining and
            // continuing lists would still be awaiting a reply on later frames.
            EXPECT_FALSE(Hub::loadSearchWorlds);
            ASSERT_TRUE(game.pressButton("popErrorShow/ExitIcon"));
            ASSERT_TRUE(game.shows(ScreenId::showGameStartMultiPlayerOnlineScreen));
            game.runFrames(2);
            EXPECT_TRUE(game.shows(ScreenId::showGameStartMultiPlayerOnlineScreen));  // once
            // The button asks again, and its answer is awaited again.
            ASSERT_TRUE(game.pressButton(on(list.button)));
            EXPECT_EQ(asked(list.request), 2);
            EXPECT_EQ(h().*list.reason, ReplyUnused::none);  // its starter cleared it
            // The second request succeeds and opens the list, which shows that the fault before it
            // does not block the button.
            h().*list.status = 1;
            game.runFrames(1);
            EXPECT_TRUE(game.shows(list.screen));
            // Back to the hub, because the next pass begins by pressing one of its buttons.
            onlinetest::openScreen(game, ScreenId::showGameStartMultiPlayerOnlineScreen);
            EXPECT_TRUE(game.shows(ScreenId::showGameStartMultiPlayerOnlineScreen));
        }
    }
}

TEST_F(OnlineHub, AfterEscapeTheFrameOpensNothingElseAndTheReplyWaitsForTheNextShowing) {
    showLoggedIn();
    ASSERT_TRUE(game.pressButton(on("loadHistory")));
    h().worldsHistoryStatus = 1;  // comes in the frame of the Escape
    // The key and the reply meet in the same frame. The Escape wins, so the history lobby must not
    // open over the start screen.
    game.press(engine::Key::Escape);
    EXPECT_TRUE(game.shows(ScreenId::showGameStartScreen));
    EXPECT_FALSE(game.shows(ScreenId::showGameMultiplayerOnlineHistoryLobby));
    // The reply was left untaken and not thrown away; that is why the next showing can still open
    // the list without a new request.
    EXPECT_EQ(h().worldsHistoryStatus, 1);
    onlinetest::openScreen(game, ScreenId::showGameStartMultiPlayerOnlineScreen);
    game.runFrames(1);
    EXPECT_TRUE(game.shows(ScreenId::showGameMultiplayerOnlineHistoryLobby));
}

TEST_F(OnlineHub, TwoListsInOneFrameOpenOneScreenAndTheOtherAtTheNextShowing) {
    showLoggedIn();
    ASSERT_TRUE(game.pressButton(on("loadHistory")));
    ASSERT_TRUE(game.pressButton(on("loadLeaderboards")));
    // Both replies are ready before the frame runs. The history is served first, and the
    // leaderboards' status has to survive until the hub is shown again.
    h().worldsHistoryStatus = 1;
    h().playersListStatus = 1;
    game.runFrames(1);
    // Compares the complete list of shown screens, so a second lobby opened in the same frame
    // would fail here, as would a hub left open beneath.
    EXPECT_EQ(game.shownScreens(), std::vector<ScreenId>{ScreenId::showGameMultiplayerOnlineHistoryLobby});
    onlinetest::openScreen(game, ScreenId::showGameStartMultiPlayerOnlineScreen);
    game.runFrames(1);
    // The second list opens from the reply that was kept; neither button was pressed again.
    EXPECT_EQ(game.shownScreens(), std::vector<ScreenId>{ScreenId::showGameMultiplayerOnlinePlayersLobby});
}

TEST_F(OnlineHub, CreateWorldOpensAnEmptyForm) {
    showLoggedIn();
    // Values from an earlier form and an earlier world: turn time, an option, both passwords and a
    // seat. Any one of them left in place would carry over into the next world the player creates.
    h().selectedTurnTime = 3;
    h().custom15 = 2;
    h().worldPassword = 1234;
    // Text rather than a number, so its cleared value is the empty string and not 0.
    h().enterWorldPassword = "secret";
    h().playerID2 = 77;
    ASSERT_TRUE(game.pressButton(on("createWorld")));
    EXPECT_TRUE(game.shows(ScreenId::showGameMultiplayerOnlineCreateWorld));
    EXPECT_EQ(h().selectedTurnTime, 0);
    EXPECT_EQ(h().custom15, 0);
    EXPECT_EQ(h().worldPassword, 0);
    EXPECT_EQ(h().enterWorldPassword, "");
    EXPECT_EQ(h().playerID2, 0);
}

TEST_F(OnlineHub, SettingsAndBackLeaveForTheirScreens) {
    showLoggedIn();
    ASSERT_TRUE(game.pressButton(on("onlineSettingsUser")));
    EXPECT_TRUE(game.shows(ScreenId::showGameMultiplayerOnlineSettings));
    // The settings have replaced the hub, so it is shown again before its other way out is tried.
    showHub();
    // The exit icon leads to the same start screen as the loadGameStartScreen button used in the
    // first test.
    ASSERT_TRUE(game.pressButton(on("ExitIcon")));
    EXPECT_TRUE(game.shows(ScreenId::showGameStartScreen));
}

}  // namespace
