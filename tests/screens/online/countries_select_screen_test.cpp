// The online countries selection and its delete and leave pop-ups in the game scene, driven as
// players would, with the server's answers written as the replies write them. Every text shows
// its key's name.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/input.h"
#include "screens/base/seat_colours.h"
#include "screens/online/show_game_multiplayer_online_countries_select.h"
#include "screens/popups/pop_error_show.h"
#include "state/countries.h"
#include "state/server_requests.h"
#include "state/zimo_handler.h"
#include "support/game_driver.h"

namespace {

using engine::testing::GameDriver;
using namespace countries;

constexpr const char* kScreen = "showGameMultiplayerOnlineCountriesSelect/";
// Gives the full path of a control on this screen, as the driver's calls expect it; controls of
// other screens are written out with their own prefix.
std::string on(const std::string& name) { return kScreen + name; }

constexpr int kCreator = 700, kSecond = 701;

// Each test gets its own game. The world and the server's answers live in the handler, and asked()
// lists the requests in the order they were made.
class OnlineCountriesSelect : public ::testing::Test {
protected:
    void SetUp() override { game.start(GameDriver::Texts::KeyNames); }

    Zimo_Handler& h() { return game.handler(); }
    std::vector<std::string>& asked() { return game.server().asked; }

    // A world of `seats` seats: the creator in seat 1 with Iran, the second player in seat 2
    // without a country; the user is `user`.
    void world(int seats, int user) {
        // Two players have joined whatever the number of seats, so world(2, ...) is full and
        // world(3, ...) leaves seat 3 open. Seat 2's country is set to 0 here, so a test that
        // wants one there must set it after this call.
        Zimo_Handler& w = h();
        w.uID = user;
        w.worldID = 31;
        w.creatorUID = kCreator;
        w.playersTotal = w.playersPlaying = seats;
        w.playersJoined = 2;
        w.playerID1 = kCreator;
        w.nickname1 = "Creator";
        w.countrySelect1 = Iran;
        w.playerID2 = kSecond;
        w.nickname2 = "Second";
        w.playerFromCountry2 = 44;
        w.countrySelect2 = 0;
    }
    // Switches off whatever is shown, pop-ups included, so that a test can call this again midway.
    // The world must be set before, since activation reads it, and the requests are cleared last
    // so that asked() holds only what the test itself causes.
    void open() {
        for (ScreenId id : game.shownScreens()) game.screenObject(id).setActive(false);
        h().showGameMultiplayerOnlineCountriesSelectReloadOnce = true;
        game.screenObject(ScreenId::showGameMultiplayerOnlineCountriesSelect).setActive(true);
        game.runFrames(1);
        asked().clear();
    }
    // The own seat opens the picker and takes `country`.
    void choose(int seat, int country) {
        // The seat's button opens the picker, which gets one frame before a country is pressed.
        // The picker names its buttons by country code. The request is not looked for here: the
        // caller runs a frame before checking it.
        ASSERT_TRUE(game.pressButton(on("countrySelect" + std::to_string(seat))));
        ASSERT_TRUE(game.shows(ScreenId::menuSelectCountry));
        game.runFrames(1);
        ASSERT_TRUE(game.pressButton("menuSelectCountry/selectCountry" + std::to_string(country)));
        ASSERT_TRUE(game.shows(ScreenId::showGameMultiplayerOnlineCountriesSelect));
    }
    std::string message() { return game.textOf("popErrorShow/popupText"); }

    GameDriver game;
};

TEST_F(OnlineCountriesSelect, ShowsTheWorldAndItsSeatsAsTheUserSeesThem) {
    world(3, kSecond);
    open();
    EXPECT_EQ(h().typeOfGamePlaying, 3);
    EXPECT_EQ(h().selectScreenForCountryID, 2);
    EXPECT_EQ(h().showScreenNumber, 27);
    EXPECT_EQ(h().playerInfoScreenReturn, 4);
    EXPECT_EQ(game.textOf(on("title")), "GAMEUPDATE1272 MULTIPL2 - MULTIPL84");
    EXPECT_NE(game.textOf(on("worldData_txt")).find("GAMEUPDATE1307: 31"), std::string::npos);

    EXPECT_TRUE(game.isVisible(on("TRplayer3")));
    // Rows follow playersTotal: with 3 seats the third is shown, though nobody sits in it, and the
    // fourth is hidden.
    EXPECT_FALSE(game.isVisible(on("TRplayer4")));
    // The own open seat: to be chosen, in green.
    EXPECT_EQ(game.textOf(on("countrySelect2_txt")), "MULTIPL47");
    // The user's own seat has no country yet, so its country button can be pressed while its
    // player button cannot.
    EXPECT_TRUE(game.isInteractable(on("countrySelect2")));
    EXPECT_EQ(game.colorOf(on("countrySelect2_img")), kSeatReadyColour);
    EXPECT_FALSE(game.isInteractable(on("playerData2")));
    EXPECT_EQ(game.textOf(on("readyOption2_txt")), "MULTIPL49");
    // The creator's chosen seat: his country, ready.
    EXPECT_FALSE(game.isInteractable(on("countrySelect1")));
    EXPECT_EQ(game.textOf(on("readyOption1_txt")), "MULTIPL48");
    EXPECT_EQ(game.textOf(on("playerDataName1_txt")), "Creator");
    // An open seat waits for a player.
    EXPECT_EQ(game.textOf(on("countrySelect3_txt")), "MULTIPL86");
    EXPECT_EQ(game.textOf(on("playerDataName3_txt")), "MULTIPL193");
    EXPECT_FALSE(game.isInteractable(on("countrySelect3")));
    // The second player, who is not the creator, sees dots here: green for a taken seat and orange
    // for an open one. The creator gets a remove icon in the same place.
    EXPECT_EQ(game.spriteOf(on("kickHumanPlayer2_img")), "Sprites/drawable-xxxhdpi/icon_greendot");
    EXPECT_EQ(game.spriteOf(on("kickHumanPlayer3_img")), "Sprites/drawable-xxxhdpi/icon_orangedot");
    // Unlike in the tests that press this button, the user is not the creator, one seat is open
    // and seat 2 has no country.
    EXPECT_FALSE(game.isVisible(on("startOnlineGameBtn")));
}

TEST_F(OnlineCountriesSelect, AChoiceIsSentAndARefusedOneBringsTheServersSeatsBack) {
    world(3, kSecond);
    open();
    choose(2, Syria);
    game.runFrames(1);
    EXPECT_EQ(asked(), std::vector<std::string>{"worldSelectCountry"});
    EXPECT_EQ(h().selectedCountryDone, Syria);
    // The request's world, 31, is copied from worldID, which world() set; selectedWorldID was not
    // set by the test.
    EXPECT_EQ(h().selectedWorldID, 31);

    // Another player took Syria first: the server refuses, the world is reloaded and the refusal said.
    h().worldSelectCountryStatus = 2;
    // One frame is enough for the refusal to be read, the reload to be sent and the pop-up to be
    // shown.
    game.runFrames(1);
    EXPECT_EQ(asked(), (std::vector<std::string>{"worldSelectCountry", "reloadWorld"}));
    ASSERT_TRUE(game.shows(ScreenId::popErrorShow));
    EXPECT_EQ(message(), "MULTIPL100");
    // 24 is the code that brings the player back to this selection when the pop-up is closed, as
    // the exit below confirms; 22 leads to the online hub.
    EXPECT_EQ(popErrorShow::redirectToScreen, 24);

    // The reload's reply: seat 2 holds no country on the server.
    h().countrySelect2 = 0;
    // The reply is written while the pop-up is still open, so the selection finds it waiting when
    // it is shown again. Seat 2 must then offer the choice once more instead of keeping Syria.
    h().worldReloadStatus = 1;
    net::OnlineCountriesSelectFlags::initiateReload = true;
    ASSERT_TRUE(game.pressButton("popErrorShow/ExitIcon"));
    ASSERT_TRUE(game.shows(ScreenId::showGameMultiplayerOnlineCountriesSelect));
    game.runFrames(2);
    EXPECT_EQ(game.textOf(on("countrySelect2_txt")), "MULTIPL47");
    EXPECT_TRUE(game.isInteractable(on("countrySelect2")));
    EXPECT_FALSE(game.shows(ScreenId::popErrorShow)) << "the accepted reload says nothing";
}

TEST_F(OnlineCountriesSelect, AKickInAFullWorldReloadsTheWorld) {
    world(2, kCreator);
    h().countrySelect2 = Turkey;
    open();
    // The user is the creator, so the other player's seat carries the remove icon in place of a
    // dot.
    EXPECT_EQ(game.spriteOf(on("kickHumanPlayer2_img")), "Sprites/drawable-xxxhdpi/icon_multiplayer_remove");
    ASSERT_TRUE(game.pressButton(on("kickHumanPlayer2")));
    EXPECT_EQ(asked(), std::vector<std::string>{"worldKick"});
    EXPECT_EQ(h().selectedPlayerKick, kSecond);
    // The seat is emptied on screen before the server has answered, so a failed kick has to
    // restore it.
    EXPECT_EQ(game.textOf(on("playerDataName2_txt")), "MULTIPL193") << "emptied at once";

    h().worldKickStatus = 1;
    game.runFrames(1);
    EXPECT_EQ(asked(), (std::vector<std::string>{"worldKick", "reloadWorld"}));
    EXPECT_EQ(h().reloadWorldCount, 1);
    // The pending kick is cleared once it is answered, while the reload goes out in the same
    // frame.
    EXPECT_EQ(h().selectedPlayerKick, 0);
}

TEST_F(OnlineCountriesSelect, AKickThatFailsPutsThePlayerBackAndSaysWhy) {
    world(2, kCreator);
    open();
    ASSERT_TRUE(game.pressButton(on("kickHumanPlayer2")));
    // A failure sets no status: the reason alone tells the screen that the request has ended. A
    // connection failure shows game_news4, an unusable reply MULTIPL100.
    h().worldKickUnused = ReplyUnused::connectionFailure;
    game.runFrames(1);
    ASSERT_TRUE(game.shows(ScreenId::popErrorShow));
    EXPECT_EQ(message(), "game_news4");
    // The seat had already been emptied when the button was pressed, so both the player's number
    // and the name must come back, and the label with them after the pop-up is closed.
    EXPECT_EQ(h().playerID2, kSecond);
    EXPECT_EQ(h().nickname2, "Second");
    ASSERT_TRUE(game.pressButton("popErrorShow/ExitIcon"));
    EXPECT_EQ(game.textOf(on("playerDataName2_txt")), "Second");
}

TEST_F(OnlineCountriesSelect, TheReloadButtonReloadsAnOpenWorldOnly) {
    world(3, kSecond);
    open();
    ASSERT_TRUE(game.pressButton(on("reloadWorldData")));
    game.runFrames(1);
    EXPECT_EQ(asked(), std::vector<std::string>{"reloadWorld"});
    h().worldReloadUnused = ReplyUnused::unusableReply;
    game.runFrames(1);
    ASSERT_TRUE(game.shows(ScreenId::popErrorShow));
    EXPECT_EQ(message(), "MULTIPL100");

    // Now both seats are taken. open() also removes the error pop-up left from the first half and
    // forgets its request, so the empty list belongs to this press alone.
    world(2, kSecond);
    open();
    ASSERT_TRUE(game.pressButton(on("reloadWorldData")));
    game.runFrames(2);
    EXPECT_TRUE(asked().empty()) << "a full world is not reloaded from here";
}

TEST_F(OnlineCountriesSelect, ATapReloadsOnceTheCountdownHasRunOut) {
    world(3, kSecond);
    h().checkForCountDownInCountriesSelect = true;
    open();
    // A drag that ends where it began serves as a tap on the screen itself, away from the use of a
    // named button.
    game.drag({540, 500}, {540, 500}, 2);
    game.runFrames(1);
    EXPECT_EQ(asked(), std::vector<std::string>{"reloadWorld"});
    // The first reload is answered before the next tap, so that the missing second request is owed
    // to the countdown and not to a reply still awaited.
    h().worldReloadStatus = 1;
    game.runFrames(1);
    asked().clear();
    game.drag({540, 500}, {540, 500}, 2);
    game.runFrames(1);
    EXPECT_TRUE(asked().empty()) << "within 30 seconds";
    // One second more than the 30 the countdown lasts, after which the same tap asks again.
    game.runFor(31.0);
    game.drag({540, 500}, {540, 500}, 2);
    game.runFrames(1);
    EXPECT_EQ(asked(), std::vector<std::string>{"reloadWorld"});
}

TEST_F(OnlineCountriesSelect, TheCreatorsStartHandsTheWorldToTheLoadingChain) {
    world(2, kCreator);
    h().countrySelect2 = Turkey;
    h().worldAIAggressiveness = 3;
    open();
    ASSERT_TRUE(game.isVisible(on("startOnlineGameBtn")));
    ASSERT_TRUE(game.pressButton(on("startOnlineGameBtn")));
    ASSERT_TRUE(game.shows(ScreenId::showGameStartNewLoading));
    // The world's AI aggressiveness of 3 is carried over into custom1 by the start.
    EXPECT_EQ(h().custom1, 3);
    EXPECT_EQ(h().selectedCountryDone, 9999);
    game.runFrames(1);
    EXPECT_EQ(asked(), std::vector<std::string>{"checkGame"}) << "no reply on its way is dropped";
}

TEST_F(OnlineCountriesSelect, TheLoadingChainChecksCreatesFetchesAndOpensTheGameLobby) {
    world(2, kCreator);
    h().countrySelect2 = Turkey;
    open();
    ASSERT_TRUE(game.pressButton(on("startOnlineGameBtn")));
    // Several frames pass without an answer, and the list must still hold a single checkGame: the
    // chain waits and does not ask again.
    game.runFrames(3);  // the game is built meanwhile
    EXPECT_EQ(asked(), std::vector<std::string>{"checkGame"});
    // Status 2 from the check leads on to creating the game. Each later step is likewise sent only
    // after the one before it has been answered, here with status 1.
    h().checkGameStatus = 2;
    game.runFrames(1);
    EXPECT_EQ(asked().back(), "createGame");
    h().createGameStatus = 1;
    game.runFrames(1);
    EXPECT_EQ(asked().back(), "getGameData");
    EXPECT_TRUE(game.shows(ScreenId::showGameStartNewLoading));
    h().getGameDataStatus = 1;
    game.runFrames(2);
    EXPECT_TRUE(game.shows(ScreenId::showGameMultiplayerOnlineGameLobby));
    // One request for each step, with none repeated on the way to the lobby.
    EXPECT_EQ(asked().size(), 3u);
}

TEST_F(OnlineCountriesSelect, ALoadingChainFaultReturnsToTheHub) {
    world(2, kCreator);
    h().countrySelect2 = Turkey;
    open();
    ASSERT_TRUE(game.pressButton(on("startOnlineGameBtn")));
    game.runFrames(1);
    h().checkGameUnused = ReplyUnused::connectionFailure;
    game.runFrames(1);
    ASSERT_TRUE(game.shows(ScreenId::popErrorShow));
    EXPECT_EQ(message(), "game_news4");
    EXPECT_EQ(popErrorShow::redirectToScreen, 22);
    // The failure ends the chain but leaves the world's data in the handler as it was.
    EXPECT_EQ(h().worldID, 31);
    EXPECT_EQ(h().countrySelect2, Turkey);
    ASSERT_TRUE(game.pressButton("popErrorShow/ExitIcon"));
    EXPECT_TRUE(game.shows(ScreenId::showGameStartMultiPlayerOnlineScreen));
}

TEST_F(OnlineCountriesSelect, TheOptionsAskTheCreatorToDeleteAndAnyoneElseToLeave) {
    world(3, kCreator);
    open();
    ASSERT_TRUE(game.pressButton(on("loadWorldOptions")));
    EXPECT_TRUE(game.shows(ScreenId::popMultiplayerDeleteWorld));
    EXPECT_EQ(game.textOf("popMultiplayerDeleteWorld/popTitle"), "GAMEUPDATE1311 GAMEUPDATE1307");
    ASSERT_TRUE(game.pressButton("popMultiplayerDeleteWorld/clickNo"));
    EXPECT_TRUE(game.shows(ScreenId::showGameMultiplayerOnlineCountriesSelect));
    // Declining only closes the pop-up; nothing has been sent to the server.
    EXPECT_TRUE(asked().empty());

    world(3, kSecond);
    open();
    ASSERT_TRUE(game.pressButton(on("loadWorldOptions")));
    EXPECT_TRUE(game.shows(ScreenId::popMultiplayerLeaveWorld));
    // Escape closes the pop-up here because no answer is awaited; after Yes it must not, as the
    // next test checks.
    game.press(engine::Key::Escape);
    EXPECT_TRUE(game.shows(ScreenId::showGameMultiplayerOnlineCountriesSelect));
}

// One answer to a delete or leave request: either a status from the server or, with status 0, the
// reason no usable reply came. The message and return code are compared only when the error pop-up
// is expected, so accepted cases leave them blank.
struct ExitCase {
    const char* name;
    ScreenId popup;
    int status;
    ReplyUnused reason;
    ScreenId shows;
    const char* message;
    int returnCode;
};

TEST_F(OnlineCountriesSelect, YesWaitsForTheAnswerAndShowsHubOrWhy) {
    const ScreenId del = ScreenId::popMultiplayerDeleteWorld, leave = ScreenId::popMultiplayerLeaveWorld;
    const ScreenId hub = ScreenId::showGameStartMultiPlayerOnlineScreen, error = ScreenId::popErrorShow;
    using R = ReplyUnused;
    // Status 9 stands for codes without a message of their own and is treated like 5. A refused
    // delete returns to the hub with 22, but a lost connection returns here with 24, as every
    // failed leave does.
    for (const ExitCase& c : {
             ExitCase{"delete accepted", del, 1, R::none, hub, "", 0},
             ExitCase{"delete refused 2", del, 2, R::none, error, "MULTIPL99", 22},
             ExitCase{"delete refused 3", del, 3, R::none, error, "GAMEUPDATE1313", 22},
             ExitCase{"delete refused 4", del, 4, R::none, error, "GAMEUPDATE1281", 22},
             ExitCase{"delete refused 5", del, 5, R::none, error, "MULTIPL100", 22},
             ExitCase{"delete refused 9", del, 9, R::none, error, "MULTIPL100", 22},
             ExitCase{"delete: connection failure", del, 0, R::connectionFailure, error, "game_news4", 24},
             ExitCase{"leave accepted", leave, 1, R::none, hub, "", 0},
             ExitCase{"leave refused 2", leave, 2, R::none, error, "GAMEUPDATE1329", 24},
             ExitCase{"leave refused 3", leave, 3, R::none, error, "GAMEUPDATE1281", 24},
             ExitCase{"leave refused 4", leave, 4, R::none, error, "MULTIPL100", 24},
             ExitCase{"leave refused 5", leave, 5, R::none, error, "MULTIPL100", 24},
             ExitCase{"leave: unusable reply", leave, 0, R::unusableReply, error, "MULTIPL100", 24},
         }) {
        SCOPED_TRACE(c.name);
        const bool deletes = c.popup == del;
        // The user decides which pop-up the options button opens: the creator gets delete, the
        // second player leave.
        world(3, deletes ? kCreator : kSecond);
        open();
        ASSERT_TRUE(game.pressButton(on("loadWorldOptions")));
        const std::string popup = deletes ? "popMultiplayerDeleteWorld/" : "popMultiplayerLeaveWorld/";
        ASSERT_TRUE(game.pressButton(popup + "clickYes"));
        EXPECT_EQ(asked(), std::vector<std::string>{deletes ? "deleteWorld" : "worldLeave"});
        // Open until the answer, which nothing else may pre-empt.
        game.runFrames(2);
        EXPECT_TRUE(game.shows(c.popup));
        // While the answer is awaited, neither No nor Escape may close the pop-up, or the reply
        // would find its screen gone.
        EXPECT_FALSE(game.isInteractable(popup + "clickNo"));
        game.press(engine::Key::Escape);
        EXPECT_TRUE(game.shows(c.popup));

        (deletes ? h().deleteWorldStatus : h().worldLeaveStatus) = c.status;
        (deletes ? h().deleteWorldUnused : h().worldLeaveUnused) = c.reason;
        game.runFrames(1);
        EXPECT_FALSE(game.shows(c.popup));
        EXPECT_TRUE(game.shows(c.shows));
        if (c.shows == error) {
            EXPECT_EQ(message(), c.message);
            EXPECT_EQ(popErrorShow::redirectToScreen, c.returnCode);
        }
        // The status must be back at 0 once handled, or the next case would start with this case's
        // answer already waiting.
        EXPECT_EQ(deletes ? h().deleteWorldStatus : h().worldLeaveStatus, 0);
    }
}

}  // namespace
