// The hot-seat lobby in the game scene, on a built hot-seat game whose seats row a test sets as
// the turn engine would leave it: what each seat shows, who may play, the out seat on turn passed
// on by itself once per opening, the messages it opens, the game's figures, and a game whose every
// seat is out. Every text shows its key's name.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/input.h"
#include "screens/base/screen.h"
#include "screens/base/seat_colours.h"
#include "screens/hotseat/hot_seat_game.h"
#include "screens/hotseat/show_game_multiplayer_lobby.h"
#include "state/countries.h"
#include "state/database.h"
#include "state/records/hot_seat_records.h"
#include "state/zimo_handler.h"
#include "support/game_driver.h"

namespace {

using engine::testing::GameDriver;
using namespace countries;

constexpr const char* kLobby = "showGameMultiplayerLobby/";

std::string on(const std::string& name) { return kLobby + name; }
// Builds the path of one seat's element: "countryName" with seat 3 gives
// "showGameMultiplayerLobby/countryName3".
std::string seatName(const char* element, int seat) { return on(element + std::to_string(seat)); }

// A test builds the game with play(), sets turn and statuses with seatsAre(), and then calls
// openLobby(), in that order, since the lobby takes its seats from the stored row when it is
// activated. What activation does can be checked at once; passing an out seat on needs a further
// frame.
class HotSeatLobbyScreen : public ::testing::Test {
protected:
    void SetUp() override { game.start(GameDriver::Texts::KeyNames); }

    void play(const std::vector<int>& seatCountries) { hotseatgame::build(game.handler(), seatCountries); }
    void seatsAre(int turn, int gameTurnNumber, const std::vector<int>& statuses) {
        hotseatgame::storeSeats(game.handler(), turn, gameTurnNumber, statuses);
    }
    // Shown alone with its refresh flag, as the pass-turn screen opens it.
    void openLobby() {
        // The lobby itself may be among the shown screens. Switching it off first makes the
        // activation below a real one, so a second openLobby() counts as a new opening.
        for (ScreenId id : game.shownScreens()) game.screenObject(id).setActive(false);
        // Has to be set before the activation, which refreshes the lobby immediately: tests read
        // its texts without running a frame.
        game.handler().showGameMultiplayerLobbyReloadOnce = true;
        game.screenObject(ScreenId::showGameMultiplayerLobby).setActive(true);
    }
    showGameMultiplayerLobby& lobby() {
        return game.screen<showGameMultiplayerLobby>(ScreenId::showGameMultiplayerLobby);
    }
    // How many times the pass-turn screen has been opened.
    int passTurnOpenings() {
        // The count runs on over the whole test, so callers compare it with a value taken earlier
        // rather than with a fixed number.
        return game.screenObject(ScreenId::showGamePassTurn).getComponent<Screen>()->refreshCount();
    }

    GameDriver game;
};

TEST_F(HotSeatLobbyScreen, ActivationShowsTheGamesSeatsWithItsSoundAndTexts) {
    play({Syria, Egypt, Oman});
    // Starts from another value, so the 2 below can only come from opening the lobby.
    game.handler().typeOfGamePlaying = 1;
    openLobby();
    EXPECT_EQ(game.handler().typeOfGamePlaying, 2);
    EXPECT_EQ(game.soundsPlayed().back(), "waitsound15");
    EXPECT_EQ(game.textOf(on("title")), "MULTIPL2 MULTIPL129");
    EXPECT_EQ(game.textOf(on("subTitleTop")), "MULTIPL130");
    for (int seat = 1; seat <= 8; ++seat) {
        SCOPED_TRACE(seat);
        // The scene holds rows for eight seats whatever the size of the game; those past the third
        // must be hidden.
        EXPECT_EQ(game.isVisible(seatName("TRplayer", seat)), seat <= 3);
    }
    EXPECT_EQ(game.textOf(seatName("countryName", 3)), "COUNTYID13");
    EXPECT_NE(game.spriteOf(seatName("countryFlag", 1)).find("leader_syria"), std::string::npos);
}

TEST_F(HotSeatLobbyScreen, OnlyTheSeatOnTurnIsGreenAndPlays) {
    play({Syria, Egypt, Oman, Qatar});
    seatsAre(2, 5, {0, 0, 1, 0});
    openLobby();
    struct Row {
        int seat;
        engine::Color fill;
        const char* text;
        const char* dot;
        bool plays, marked;
    };
    // Seat 3 is lost and seats 1 and 4 wait, yet they share colour and dot: only the text tells
    // them apart.
    for (const Row& r : {Row{1, kSeatNotReadyColour, "MULTIPL133", "icon_reddot", false, false},
                         Row{2, kSeatReadyColour, "MULTIPL135", "icon_greendot", true, true},
                         Row{3, kSeatNotReadyColour, "spy_actionnews2_9", "icon_reddot", false, false},
                         Row{4, kSeatNotReadyColour, "MULTIPL133", "icon_reddot", false, false}}) {
        SCOPED_TRACE(r.seat);
        EXPECT_EQ(game.colorOf(seatName("readyPlayer_btn", r.seat)), r.fill);
        EXPECT_EQ(game.textOf(seatName("readyPlayer_txt", r.seat)), r.text);
        EXPECT_TRUE(game.spriteOf(seatName("readyPlayer_icon", r.seat)).ends_with(r.dot));
        EXPECT_EQ(game.isInteractable(seatName("readyPlayer_btn", r.seat)), r.plays);
        EXPECT_EQ(game.isVisible(seatName("readyPlayer", r.seat)), r.marked);
    }

    // Calls the method directly, since the button of seat 3 takes no press. startPlay has to
    // refuse the seat by itself.
    lobby().startPlay(3);
    game.runFrames(1);
    EXPECT_TRUE(game.shows(ScreenId::showGameMultiplayerLobby)) << "seat 3 is not on turn";
    ASSERT_TRUE(game.pressButton(seatName("readyPlayer_btn", 2)));
    EXPECT_TRUE(game.shows(ScreenId::popEnterGameMessage));
    EXPECT_FALSE(game.shows(ScreenId::showGameMultiplayerLobby));
}

TEST_F(HotSeatLobbyScreen, AnOutSeatOnTurnIsPassedOnByItselfEvenTheLastOfEight) {
    play({Egypt, Palestine, Iran, Lebanon, Syria, Turkey, Jordan, Iraq});
    seatsAre(8, 3, {0, 0, 0, 0, 0, 0, 0, 1});
    const int before = passTurnOpenings();
    openLobby();
    // The two flags follow each other: activation sets activateTurn when the seat on turn must be
    // passed on, and the next frame opens the pass-turn screen and sets turnActivated.
    EXPECT_TRUE(lobby().activateTurn);
    EXPECT_EQ(game.textOf(seatName("readyPlayer_txt", 8)), "spy_actionnews2_9");
    game.runFrames(1);
    EXPECT_TRUE(game.shows(ScreenId::showGamePassTurn)) << "on the next frame, without anyone playing";
    EXPECT_TRUE(lobby().turnActivated);
    ASSERT_TRUE(game.runUntil([&] { return game.shows(ScreenId::showGameMultiplayerLobby); }, 50));
    // After the last of eight seats the turn wraps round to seat 1.
    EXPECT_EQ(game.handler().playerTurn, 1);
    EXPECT_EQ(game.handler().gameTurnNumber, 3) << "a seat passed on runs no world turn";
    EXPECT_EQ(game.textOf(seatName("readyPlayer_txt", 1)), "MULTIPL135");
    // Seat 1 is in play, so further frames must not open the pass-turn screen again; the total
    // stays one above the count taken before.
    game.runFrames(10);
    EXPECT_EQ(passTurnOpenings(), before + 1);
    EXPECT_TRUE(game.shows(ScreenId::showGameMultiplayerLobby));
}

TEST_F(HotSeatLobbyScreen, ReopeningTheLobbyPassesAnOutSeatOnAgain) {
    play({Syria, Egypt, Oman});
    seatsAre(1, 2, {1, 0, 0});
    openLobby();
    game.runFrames(1);
    ASSERT_TRUE(game.shows(ScreenId::showGamePassTurn));
    ASSERT_TRUE(lobby().turnActivated);
    // Opened again before the pass ran: a new opening of the lobby.
    openLobby();
    // Activation clears the flag. If it stayed set, the row would still have lost seat 1 on turn
    // and nothing would pass it on, leaving the game stuck.
    EXPECT_FALSE(lobby().turnActivated);
    EXPECT_TRUE(lobby().activateTurn);
    game.runFrames(1);
    EXPECT_TRUE(game.shows(ScreenId::showGamePassTurn));
}

TEST_F(HotSeatLobbyScreen, TheInformationCountsTheTurnThePlayersAndTheMessagesOfTheSeatOnTurn) {
    play({Syria, Egypt, Oman, Qatar});
    Database& db = *game.context().db;
    db.addHotSeatMessagesData(std::make_shared<TblHotSeatMessages>(1, Syria, Oman, 4, 0, 0));
    db.addHotSeatMessagesData(std::make_shared<TblHotSeatMessages>(2, Egypt, Oman, 2000, Iran, 0));
    // Sent by Oman, not to it, so it must not be counted: the seat on turn has two messages, not
    // three.
    db.addHotSeatMessagesData(std::make_shared<TblHotSeatMessages>(3, Oman, Syria, 4, 0, 0));
    struct Case {
        int turn;
        const char* text;
    };
    // The turn number is grouped by thousands, 1234 becoming 1,234. The other lines stay the same,
    // as only the turn differs between the two openings.
    for (const Case& c : {Case{12, "MULTIPL137: 12\r\nMULTIPL8: 4\r\nMULTIPL9: 13\r\nMULTIPL143: 2"},
                          Case{1234, "MULTIPL137: 1,234\r\nMULTIPL8: 4\r\nMULTIPL9: 13\r\nMULTIPL143: 2"}}) {
        SCOPED_TRACE(c.turn);
        seatsAre(3, c.turn, {});
        openLobby();
        EXPECT_EQ(game.textOf(on("gameInformation_txt")), c.text);
    }
}

TEST_F(HotSeatLobbyScreen, OnlyAWaitingSeatCanBeWrittenTo) {
    play({Syria, Egypt, Oman, Qatar});
    seatsAre(2, 5, {0, 0, 0, 1});
    openLobby();
    // Seat 2 is on turn and would be writing to itself, and seat 4 is out, which leaves 1 and 3.
    for (auto [seat, usable] : {std::pair{1, true}, std::pair{2, false}, std::pair{3, true}, std::pair{4, false}}) {
        SCOPED_TRACE(seat);
        EXPECT_EQ(game.isInteractable(seatName("sendMessagePlayer", seat)), usable);
    }
    EXPECT_FALSE(game.pressButton(seatName("sendMessagePlayer", 4)));

    ASSERT_TRUE(game.pressButton(seatName("sendMessagePlayer", 3)));
    EXPECT_TRUE(game.shows(ScreenId::showGameMultiplayerMessages));
    EXPECT_EQ(game.handler().messageTypeX, 2);
    EXPECT_EQ(game.handler().mReceiverID, Oman);
    EXPECT_EQ(game.handler().mSenderID, Egypt);

    openLobby();
    // A leftover draft, along with the sender and receiver set by the button of seat 3, so the
    // zeros below show that opening the inbox clears them.
    game.handler().mMessage = 3000;
    ASSERT_TRUE(game.pressButton(on("checkMessages")));
    // The inbox of the seat on turn is empty, so the messages screen hands over to its notice.
    EXPECT_TRUE(game.shows(ScreenId::popErrorShow));
    EXPECT_EQ(game.textOf("popErrorShow/popupText"), "MULTIPL142");
    EXPECT_EQ(game.handler().messageTypeX, 1);
    EXPECT_EQ(game.handler().mMessage + game.handler().mSenderID + game.handler().mReceiverID, 0);
}

TEST_F(HotSeatLobbyScreen, AGameWithEverySeatOutHasEndedAndPassesNothingOn) {
    play({Syria, Egypt, Oman});
    seatsAre(2, 6, {1, 1, 1});
    const int before = passTurnOpenings();
    openLobby();
    // Seat 2 is on turn and out, which would normally call for a pass, but no seat is left to
    // receive the turn.
    EXPECT_FALSE(lobby().activateTurn);
    game.runFrames(20);
    EXPECT_EQ(passTurnOpenings(), before);
    EXPECT_TRUE(game.shows(ScreenId::showGameMultiplayerLobby));
    EXPECT_EQ(game.textOf(on("subTitleTop")), "game_restart4");
    for (int seat = 1; seat <= 3; ++seat) {
        SCOPED_TRACE(seat);
        EXPECT_EQ(game.textOf(seatName("readyPlayer_txt", seat)), "spy_actionnews2_9");
        EXPECT_FALSE(game.isInteractable(seatName("readyPlayer_btn", seat)));
        EXPECT_FALSE(game.isInteractable(seatName("sendMessagePlayer", seat)));
    }
    // Seat 2 is the one on turn, so only its lost status can stop it here; the disabled button is
    // bypassed.
    lobby().startPlay(2);
    game.runFrames(1);
    EXPECT_FALSE(game.shows(ScreenId::popEnterGameMessage));
    EXPECT_EQ(game.context().db->getHotSeatPlayersData().at(0)->playerTurn, 2) << "the lobby changes no seat";

    game.press(engine::Key::Escape);
    EXPECT_TRUE(game.shows(ScreenId::showGameStartScreen));
}

TEST_F(HotSeatLobbyScreen, BackLeadsToTheStartScreenLeavingTheGame) {
    play({Syria, Egypt});
    seatsAre(2, 4, {0, 0});
    openLobby();
    ASSERT_TRUE(game.pressButton(on("ExitIcon")));
    EXPECT_TRUE(game.shows(ScreenId::showGameStartScreen));
    // Leaving does not pass the turn: the row still names seat 2, so a continued game resumes
    // there.
    EXPECT_EQ(game.context().db->getHotSeatPlayersData().at(0)->playerTurn, 2);
}

}  // namespace
