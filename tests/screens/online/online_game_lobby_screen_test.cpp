// The online game lobby in the game scene, driven as a player would with the requests recorded:
// what each seat shows to the player on turn and to one who waits, the turn loop after a turn
// (upload, win check, fetch, redraw), the one forced reload, the countdown, and every failed
// request: its message once, the wait over, the world's fields as they were, and a turn lost on
// the way sent again before any fetch; then the draw and surrender pop-ups it opens. Every text
// shows its key's name.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "net/screen_flags.h"
#include "screens/base/seat_colours.h"
#include "screens/online/online_game_lobby_game.h"
#include "screens/online/show_game_multiplayer_online_game_lobby.h"
#include "screens/popups/error_messages.h"
#include "screens/popups/pop_error_show.h"
#include "state/countries.h"
#include "state/server_requests.h"
#include "state/zimo_handler.h"
#include "support/fakes/fake_screen_reader.h"
#include "support/game_driver.h"

namespace {

using engine::testing::GameDriver;
using onlinegame::OnlineSeat;
using namespace countries;
using Lobby = showGameMultiplayerOnlineGameLobby;

// The ids of the three seats. kMe is the signed-in user, so the lobby finds his seat by comparing
// its id with uID.
constexpr int kMe = 501, kOther = 502, kThird = 503;

// Builds the path of an element under the lobby's root object, the form in which the driver looks
// things up.
std::string on(const std::string& name) { return "showGameMultiplayerOnlineGameLobby/" + name; }
// Puts the seat number between the element's name and its ending: ("readyPlayer", 2, "_img") gives
// showGameMultiplayerOnlineGameLobby/readyPlayer2_img.
std::string seatName(const std::string& element, int seat, const std::string& rest = "") {
    return on(element + std::to_string(seat) + rest);
}

// Requests are only recorded, never answered by themselves. A test plays the server by writing a
// status or an unused reason into the handler and running a frame, in which the lobby reads it.
// The world has to be seated before the lobby is opened, because opening draws from the handler's
// fields.
class OnlineGameLobbyScreen : public ::testing::Test {
protected:
    void SetUp() override { game.start(GameDriver::Texts::KeyNames); }

    // Three seats: mine (1), another player's (2), one out (3).
    void threeSeats(int playerTurn, std::int64_t gamePlayTime = 3600) {
        // The statuses drive most checks: 0 is still in play and 2 is out. Seat 2 has skipped two
        // turns, which adds a second line to its text.
        onlinegame::seatWorld(game.handler(), kMe,
                              {{kMe, Syria, 0, "me", 0}, {kOther, Egypt, 0, "other", 2}, {kThird, Oman, 2, "out", 0}},
                              playerTurn, gamePlayTime);
    }
    // Shown alone with its refresh flag, as its openers open it.
    void openLobby() {
        // Every shown screen is closed first, the lobby included, so that activating it below is a
        // real opening even when a test calls this a second time.
        for (ScreenId id : game.shownScreens()) game.screenObject(id).setActive(false);
        game.handler().showGameMultiplayerOnlineGameLobbyReloadOnce = true;
        game.screenObject(ScreenId::showGameMultiplayerOnlineGameLobby).setActive(true);
    }
    Lobby& lobby() { return game.screen<Lobby>(ScreenId::showGameMultiplayerOnlineGameLobby); }
    // Counts over the whole test and is never reset, so a later expectation includes the requests
    // made earlier.
    int asked(const std::string& request) {
        const auto& all = game.server().asked;
        return static_cast<int>(std::count(all.begin(), all.end(), request));
    }
    // The error pop-up shows message 68 (the connection) or 99 (anything else) for the lobby.
    void expectError(int message) {
        EXPECT_TRUE(game.shows(ScreenId::popErrorShow));
        EXPECT_EQ(game.textOf("popErrorShow/popupText"), message == 68 ? "game_news4" : "MULTIPL100");
        // The return code tells the pop-up's Close where to go; closeError depends on it to land
        // in the lobby again.
        EXPECT_EQ(popErrorShow::redirectToScreen, ErrorReturnCode::OnlineGameLobby);
    }
    // The pop-up's Close, back to the lobby.
    void closeError() {
        ASSERT_TRUE(game.pressButton("popErrorShow/ExitIcon"));
        ASSERT_TRUE(game.shows(ScreenId::showGameMultiplayerOnlineGameLobby));
    }
    // The fetch's reply as the client stores it: the world as it was, status 1.
    void fetchArrives(int playerTurn) {
        // The lobby cleared the world's fields before it sent the fetch, so they must be filled
        // again before the status says that the data is there.
        threeSeats(playerTurn);
        game.handler().getGameDataStatus = 1;
        game.runFrames(1);
    }

    // The same reply with seat 2 marked 3, the winner, and the user's seat 1 on turn, which is
    // what makes the lobby run its win check.
    void fetchArrivesWithWinner() {
        onlinegame::seatWorld(game.handler(), kMe,
                              {{kMe, Syria, 0, "me", 0}, {kOther, Egypt, 3, "other", 0}, {kThird, Oman, 2, "out", 0}},
                              1);
        game.handler().getGameDataStatus = 1;
        game.runFrames(1);
    }

    GameDriver game;
};

// One seat of each kind in a single view: the user on turn, an opponent who waits, and a player
// who is out. The colour, the word, the dot, the message icon and the three buttons all follow
// from the seat's status, whose turn it is, and whether the seat is the user's.
TEST_F(OnlineGameLobbyScreen, ThePlayerOnTurnSeesHisSeatReadyAndTheOthersWaitingOrOut) {
    threeSeats(1);
    openLobby();
    EXPECT_EQ(game.handler().typeOfGamePlaying, 3);
    EXPECT_EQ(game.handler().showScreenNumber, 28);
    EXPECT_EQ(game.handler().playerInfoScreenReturn, 5);
    EXPECT_EQ(game.textOf(on("title")), "GAMEUPDATE1272 MULTIPL2 - MULTIPL129");
    struct Row {
        int seat;
        engine::Color fill;
        const char* word;
        const char* dot;
        const char* messageIcon;
        bool plays, writes, card;
    };
    // The user can play but neither write to himself nor open his own card. An opponent in play
    // can be written to and looked up. A player who is out can still be looked up, but gets no
    // messages.
    for (const Row& r :
         {Row{1, kSeatReadyColour, "MULTIPL135", "icon_greendot_btn", "icon_arrow", true, false, false},
          Row{2, kSeatNotReadyColour, "MULTIPL133\r\nMULTIPL184: 2", "icon_reddot_btn", "icon_envelope_send", false,
              true, true},
          Row{3, kSeatNotReadyColour, "spy_actionnews2_9", "icon_reddot_btn", "icon_exit", false, false, true}}) {
        SCOPED_TRACE(r.seat);
        EXPECT_EQ(game.colorOf(seatName("readyPlayer", r.seat, "_img")), r.fill);
        EXPECT_EQ(game.colorOf(seatName("countrySelect", r.seat, "_img")), r.fill);
        EXPECT_EQ(game.textOf(seatName("readyPlayer", r.seat, "_txt")), r.word);
        EXPECT_TRUE(game.spriteOf(seatName("readyPlayer", r.seat, "_icon")).ends_with(r.dot));
        EXPECT_TRUE(game.spriteOf(seatName("sendMessagePlayer", r.seat, "_img")).ends_with(r.messageIcon));
        EXPECT_EQ(game.isInteractable(seatName("readyOption", r.seat)), r.plays);
        EXPECT_EQ(game.isInteractable(seatName("sendMessagePlayer", r.seat)), r.writes);
        EXPECT_EQ(game.isInteractable(seatName("playerData", r.seat)), r.card);
    }
    EXPECT_EQ(game.textOf(seatName("playerDataName", 2, "_txt")), "other");
    EXPECT_EQ(game.textOf(seatName("countrySelect", 1, "_txt")), "COUNTYID5");
    for (int seat = 1; seat <= 8; ++seat) {
        SCOPED_TRACE(seat);
        EXPECT_EQ(game.isVisible(seatName("TRplayer", seat)), seat <= 3);
    }
    // Two seats are still in play, so surrender is offered. The draw takes its place once only one
    // is left.
    EXPECT_TRUE(game.isVisible(on("surrenderLL")));
    EXPECT_FALSE(game.isVisible(on("drawLL")));
}

// Being on turn makes only the user's own seat playable. Seat 2 shows the word for the turn but
// stays red, and the user's seat shows the waiting word without a second line, since he has
// skipped nothing.
TEST_F(OnlineGameLobbyScreen, AWaitingPlayerSeesTheSeatOnTurnRedAndCannotPlay) {
    threeSeats(2);
    openLobby();
    EXPECT_EQ(game.textOf(seatName("readyPlayer", 2, "_txt")), "MULTIPL132\r\nMULTIPL184: 2");
    EXPECT_EQ(game.colorOf(seatName("readyPlayer", 2, "_img")), kSeatNotReadyColour);
    EXPECT_EQ(game.textOf(seatName("readyPlayer", 1, "_txt")), "MULTIPL133");
    EXPECT_FALSE(game.isInteractable(seatName("readyOption", 1)));
    EXPECT_FALSE(game.pressButton(seatName("readyOption", 2))) << "another player's seat does not play here";
    EXPECT_TRUE(game.shows(ScreenId::showGameMultiplayerOnlineGameLobby));
}

TEST_F(OnlineGameLobbyScreen, PlayingTheTurnOpensTheTurnEntryWithTheWaitsCleared) {
    threeSeats(1);
    openLobby();
    Zimo_Handler& h = game.handler();
    // Leftover answers in all four status fields. If one survived the press, the next wait on that
    // field would end at once with an old answer.
    h.getGameDataStatus = h.updateGameDataStatus = h.updatePlayerStatus = h.messagesListStatus = 7;
    Lobby::manuallyReload = true;
    ASSERT_TRUE(game.pressButton(seatName("readyOption", 1)));
    EXPECT_TRUE(game.shows(ScreenId::popEnterGameMessage));
    EXPECT_FALSE(Lobby::manuallyReload);
    // One sum checks all four fields: each must be back at 0.
    EXPECT_EQ(h.getGameDataStatus + h.updateGameDataStatus + h.updatePlayerStatus + h.messagesListStatus, 0);
}

// The whole loop after a turn: the upload on the first frame, the win check and the fetch on the
// frame its answer arrives, then the redraw once the new world is there. The fetch must not
// overtake the upload, or the server would return the state from before the turn.
TEST_F(OnlineGameLobbyScreen, AFinishedTurnIsUploadedCheckedAndTheWorldFetchedAgain) {
    threeSeats(2);
    Zimo_Handler& h = game.handler();
    // Set before the lobby opens, as a finished turn leaves it. The first frame turns it into one
    // upload and takes it down, so the turn is not sent twice.
    h.sendGameDataToServer = true;
    openLobby();
    game.runFrames(1);
    EXPECT_EQ(asked("updateGameData"), 1);
    EXPECT_FALSE(h.sendGameDataToServer);
    EXPECT_TRUE(Lobby::reloadScreen);

    h.updateGameDataStatus = 1;
    game.runFrames(1);
    EXPECT_EQ(asked("getGameData"), 1) << "no winner: the fetch follows at once";
    EXPECT_EQ(asked("updatePlayerStatus"), 0);
    // With worldID at 0 the lobby can tell old data from new. The world to ask for is kept in
    // selectedWorldID, which therefore must not be cleared along with it.
    EXPECT_EQ(h.worldID, 0) << "the world is cleared before the fetch";
    EXPECT_EQ(h.selectedWorldID, onlinegame::kWorld) << "the fetch still asks for the world";
    EXPECT_TRUE(Lobby::manuallyReloadScreenData);

    fetchArrives(3);
    EXPECT_FALSE(Lobby::manuallyReloadScreenData);
    // The tolerance allows for the part of a second that the frame itself has already taken off.
    EXPECT_NEAR(lobby().CooldownCountdown, 3600.0f, 0.1f) << "the countdown starts again from the fetched time";
    EXPECT_EQ(asked("getGameData"), 1);
}

// Only seat 1 still has status 0, so the win check after the upload names the user the winner. Two
// fetches follow one another: the usual one after the upload, and another after the server has
// accepted the result, whose arrival opens the end lobby.
TEST_F(OnlineGameLobbyScreen, AWinnerAfterTheUploadIsReportedAndTheEndLobbyFollows) {
    // The last seat standing: seat 1 plays, seat 2 has lost, seat 3 is out.
    onlinegame::seatWorld(game.handler(), kMe,
                          {{kMe, Syria, 0, "me", 0}, {kOther, Egypt, 1, "other", 0}, {kThird, Oman, 2, "out", 0}}, 1);
    Zimo_Handler& h = game.handler();
    h.sendGameDataToServer = true;
    openLobby();
    game.runFrames(1);
    h.updateGameDataStatus = 1;
    game.runFrames(1);
    // The report goes out in the same frame as the reload, so both requests are under way at once
    // and each is answered through its own status field.
    EXPECT_EQ(asked("updatePlayerStatus"), 1);
    EXPECT_EQ(h.selectedPlayerID, kMe);
    EXPECT_EQ(h.selectedPlayerStatus, 3);
    EXPECT_EQ(asked("getGameData"), 1) << "the reload after the upload";

    h.updatePlayerStatus = 1;
    game.runFrames(1);
    EXPECT_EQ(asked("getGameData"), 2) << "the fetch for the end lobby";
    // Decides what the next fetched data leads to: the end lobby instead of a redraw of this one.
    EXPECT_TRUE(Lobby::redirectToEndLobby);
    h.getGameDataStatus = 1;
    game.runFrames(1);
    EXPECT_TRUE(game.shows(ScreenId::showGameMultiplayerOnlineEndLobby));
}

// A failed report must not lead on to the end lobby, and must not be repeated each time the player
// comes back. Only freshly fetched data that still shows a winner starts another report.
TEST_F(OnlineGameLobbyScreen, AFailedStatusReportShowsItsMessageAndTheWorldStays) {
    // The fetched world names seat 2 the winner; the user's seat 1 is on turn.
    fetchArrivesWithWinner();
    openLobby();
    EXPECT_TRUE(Lobby::reportWinning) << "a winner seat: the win check runs";
    game.runFrames(1);
    ASSERT_EQ(asked("updatePlayerStatus"), 1);
    Zimo_Handler& h = game.handler();
    h.updatePlayerStatusUnused = ReplyUnused::unusableReply;
    game.runFrames(1);
    expectError(99);
    EXPECT_FALSE(Lobby::reloadGameData);
    EXPECT_EQ(asked("getGameData"), 0) << "no fetch for the end lobby";
    EXPECT_EQ(h.worldID, onlinegame::kWorld);
    closeError();
    // Several frames in the reopened lobby, with the winner still in seat 2, would be enough for a
    // second report if the first attempt were not remembered.
    game.runFrames(3);
    EXPECT_EQ(asked("updatePlayerStatus"), 1) << "not at every return to the lobby";
    // Asking for the world again allows a new report: the reply names the winner once more, and
    // the count goes from 1 to 2.
    lobby().reloadGameDataAction();
    game.runFrames(1);
    fetchArrivesWithWinner();
    game.runFrames(1);
    EXPECT_EQ(asked("updatePlayerStatus"), 2) << "the world fetched anew still shows a winner: reported again";
}

// A seat that is out cannot play, so the data on the device is taken to be behind and is fetched
// once. If the reply still names seat 3, fetching again would never end, so the forced reload is
// used up until the player passes through the worlds lobby.
TEST_F(OnlineGameLobbyScreen, TheSeatOnTurnOutStartsOneForcedReloadUntilTheWorldsLobby) {
    threeSeats(3);
    openLobby();
    EXPECT_TRUE(Lobby::makeSurePlayerTurnReload);
    game.runFrames(1);
    EXPECT_EQ(asked("getGameData"), 1);
    EXPECT_TRUE(Lobby::initiateReload);
    // The reply still puts seat 3 on turn, the very state that started the reload.
    fetchArrives(3);
    EXPECT_FALSE(Lobby::initiateReload);
    game.runFrames(5);
    EXPECT_EQ(asked("getGameData"), 1) << "the same data redrawn starts no second fetch";
    openLobby();
    game.runFrames(3);
    EXPECT_EQ(asked("getGameData"), 1) << "nor does another opening before the worlds lobby";
}

// A fetch clears the world's fields before its answer is known, so each kind of failure has to put
// them back. Without that the lobby would be left with world 0 and no seats to draw.
TEST_F(OnlineGameLobbyScreen, EveryFailedRequestShowsItsMessageOnceAndTheWaitEnds) {
    struct Case {
        const char* what;
        ReplyUnused reason;
        int status;
        int message;
    };
    // The first three have status 0 and differ by reason; only a lost connection gives 68. The
    // last did get an answer, status 3, which is not the 1 of success and so counts as a refusal.
    for (const Case& c : {Case{"a lost connection", ReplyUnused::connectionFailure, 0, 68},
                          Case{"an unusable reply", ReplyUnused::unusableReply, 0, 99},
                          Case{"unusable game data", ReplyUnused::unusableGameData, 0, 99},
                          Case{"a refusal", ReplyUnused::none, 3, 99}}) {
        SCOPED_TRACE(c.what);
        threeSeats(2);
        // The flag belongs to the class and not to the handler, so threeSeats does not reset it.
        // Left up, it would make the reload send a turn instead of the fetch tested here.
        net::GameLobbyFlags::uploadPending = false;
        openLobby();
        ASSERT_TRUE(game.isVisible(on("ExitIcon")));
        lobby().reloadGameDataAction();
        game.runFrames(1);
        ASSERT_TRUE(Lobby::manuallyReloadScreenData);
        // Confirms that the fields really were cleared, so that finding them filled below proves
        // they were restored.
        ASSERT_EQ(game.handler().worldID, 0);
        Zimo_Handler& h = game.handler();
        h.getGameDataUnused = c.reason;
        h.getGameDataStatus = c.status;
        game.runFrames(1);
        expectError(c.message);
        EXPECT_EQ(h.worldID, onlinegame::kWorld) << "the world's fields are put back";
        EXPECT_EQ(h.nickname2, "other");
        EXPECT_EQ(h.playerTurn, 2);
        EXPECT_EQ(h.gamePlayTime, 3600);
        closeError();
        // Further frames after Close: the message would come up again here if the failed answer
        // were still being read.
        game.runFrames(3);
        EXPECT_FALSE(game.shows(ScreenId::popErrorShow)) << "shown once";
        EXPECT_FALSE(Lobby::manuallyReloadScreenData);
    }
}

// A lost connection leaves open whether the turn arrived, so it stays pending and the reload
// button sends it again. A fetch in between would overwrite the only copy of the turn with the
// server's older state.
TEST_F(OnlineGameLobbyScreen, ATurnLostOnTheWayIsSentAgainBeforeAnyFetch) {
    threeSeats(2);
    Zimo_Handler& h = game.handler();
    h.sendGameDataToServer = true;
    openLobby();
    game.runFrames(1);
    h.updateGameDataUnused = ReplyUnused::connectionFailure;
    game.runFrames(1);
    expectError(68);
    EXPECT_TRUE(net::GameLobbyFlags::uploadPending);
    closeError();
    EXPECT_TRUE(game.isVisible(on("reload_main"))) << "the player can send it again";

    // The same button that normally fetches: while a turn is pending, it uploads first and the
    // fetch has to wait for the answer.
    ASSERT_TRUE(game.pressButton(on("reloadButton")));
    game.runFrames(1);
    EXPECT_EQ(asked("updateGameData"), 2) << "the turn goes first";
    EXPECT_EQ(asked("getGameData"), 0) << "no fetch replaces it meanwhile";
    h.updateGameDataStatus = 1;
    // The accepted upload takes the pending mark down, and the fetch that was held back goes out
    // exactly once.
    game.runFrames(2);
    EXPECT_FALSE(net::GameLobbyFlags::uploadPending);
    EXPECT_EQ(asked("getGameData"), 1);
}

// A pending turn belongs to the world it was played in. The upload sends the game that is on the
// device, so after a change of world it would store one world's game in another.
TEST_F(OnlineGameLobbyScreen, ATurnLostInOneWorldIsNeverSentForAnother) {
    threeSeats(2);
    Zimo_Handler& h = game.handler();
    h.sendGameDataToServer = true;
    openLobby();
    game.runFrames(1);
    h.updateGameDataUnused = ReplyUnused::connectionFailure;
    game.runFrames(1);
    expectError(68);
    closeError();
    ASSERT_TRUE(net::GameLobbyFlags::uploadPending);

    // The player has gone to another world of his, whose game is on the device now.
    h.selectedWorldID = onlinegame::kWorld + 1;
    lobby().reloadGameDataAction();
    game.runFrames(1);
    EXPECT_EQ(asked("updateGameData"), 1) << "the other world's game is not sent as a turn";
    EXPECT_EQ(asked("getGameData"), 1);
    EXPECT_FALSE(net::GameLobbyFlags::uploadPending);
}

// Unlike a lost connection, a refusal is a definite answer. Sending the same turn again would only
// be refused again, so it is not kept, and the next reload fetches at once.
TEST_F(OnlineGameLobbyScreen, ARefusedTurnIsDroppedAndTheNextFetchBringsTheServersState) {
    threeSeats(2);
    Zimo_Handler& h = game.handler();
    h.sendGameDataToServer = true;
    openLobby();
    game.runFrames(1);
    h.updateGameDataStatus = 2;
    game.runFrames(1);
    expectError(99);
    EXPECT_FALSE(net::GameLobbyFlags::uploadPending);
    closeError();
    lobby().reloadGameDataAction();
    game.runFrames(1);
    EXPECT_EQ(asked("updateGameData"), 1);
    EXPECT_EQ(asked("getGameData"), 1);
}

// Three stretches: the speed of the countdown, what happens at zero, and the standstill while a
// screen reader is on.
TEST_F(OnlineGameLobbyScreen, TheCountdownRunsFasterThanTheClockAndStandsStillForTheScreenReader) {
    threeSeats(2, 3600);
    openLobby();
    game.runFrames(1);
    EXPECT_EQ(game.textOf(on("turnTimeB_txt")), "01:00:00");
    game.runFor(10.0);
    // The countdown loses 1.1 seconds per second of real time: ten seconds take off 11, from 3600
    // to 3589.
    EXPECT_NEAR(lobby().CooldownCountdown, 3600.0f - 11.0f, 0.1f);

    threeSeats(2, 2);
    openLobby();
    // Two seconds take off 2.2, more than the 2 that were left, so the countdown reaches zero and
    // the text changes to its form with letters.
    game.runFor(2.0);
    EXPECT_EQ(game.textOf(on("turnTimeB_txt")), "00h:00m:00s");
    EXPECT_FALSE(game.isVisible(on("reload_main")));
    // A short drag counts as a touch. The reload does not appear by itself at zero; it needs this
    // sign that the player is there.
    game.drag({540.0f, 1500.0f}, {540.0f, 1510.0f}, 3);
    EXPECT_TRUE(game.isVisible(on("reload_main"))) << "a touch at zero shows the reload";
    game.runFrames(3);
    EXPECT_TRUE(game.isVisible(on("reload_main"))) << "and it stays";

    game.fakes().screenReader->on = true;
    threeSeats(2, 600);
    openLobby();
    game.runFor(3.0);
    // Compared exactly, because nothing at all may be taken off: three running seconds would have
    // left 596.7.
    EXPECT_EQ(lobby().CooldownCountdown, 600.0f);
    EXPECT_EQ(game.textOf(on("turnTimeB_txt")), "00:10:00");
    EXPECT_EQ(game.screenReaderLabelOf(seatName("readyOption", 2)), "MULTIPL133");
}

// The card has fields of its own. If it borrowed nickname and playerWins, looking at an opponent
// would replace the user's own profile, so the two sets hold different values here: 9 wins against
// 31.
TEST_F(OnlineGameLobbyScreen, ASeatOpensThePlayersCardWithoutTouchingTheOwnProfile) {
    threeSeats(1);
    Zimo_Handler& h = game.handler();
    h.nickname = "my own";
    h.playerWins = 9;
    h.playerWins2 = 31;
    h.playerReputation2 = -40;
    openLobby();
    ASSERT_TRUE(game.pressButton(seatName("playerData", 2)));
    EXPECT_TRUE(game.shows(ScreenId::popMultiplayerCheckPlayerInfo));
    EXPECT_EQ(h.selectedPlayerID, kOther);
    EXPECT_EQ(h.cardNickname, "other");
    EXPECT_EQ(h.cardWins, 31);
    EXPECT_EQ(h.cardReputation, -40);
    EXPECT_EQ(h.cardFromCountry, 49);
    EXPECT_EQ(h.nickname, "my own");
    EXPECT_EQ(h.playerWins, 9);
}

// The press only asks for the list, starting at page 1. The messages screen opens in the frame
// that finds status 1, so it never opens before its data is there.
TEST_F(OnlineGameLobbyScreen, TheMessagesButtonOpensTheWorldsMessagesOnceListed) {
    threeSeats(1);
    openLobby();
    ASSERT_TRUE(game.pressButton(on("loadMessagesLobby")));
    EXPECT_EQ(asked("messagesList"), 1);
    EXPECT_EQ(game.handler().cPage, 1);
    // Taken down first, so that finding it up afterwards shows that opening the screen raised it.
    net::MessagesLobbyFlags::updateData = false;
    game.handler().messagesListStatus = 1;
    game.runFrames(1);
    EXPECT_TRUE(game.shows(ScreenId::showGameMultiplayerOnlineMessagesLobby));
    EXPECT_TRUE(net::MessagesLobbyFlags::updateData);
}

// The receiver comes from the seat whose button was pressed, the sender from the seat that holds
// the user's id. Both go over with id and country, 502 with Egypt and 501 with Syria.
TEST_F(OnlineGameLobbyScreen, AMessageButtonAddressesTheSeatFromTheUsersSeat) {
    threeSeats(1);
    openLobby();
    ASSERT_TRUE(game.pressButton(seatName("sendMessagePlayer", 2)));
    EXPECT_TRUE(game.shows(ScreenId::showGameMultiplayerOnlineMessageSend));
    const Zimo_Handler& h = game.handler();
    EXPECT_EQ(h.selectedReceiverID, kOther);
    EXPECT_EQ(h.mCountrySelectReceiver, Egypt);
    EXPECT_EQ(h.selectedSenderID, kMe);
    EXPECT_EQ(h.mCountrySelectSender, Syria);
}

// A draw ends the game for everyone, so all eight statuses are set to 4 at once, even for seats
// nobody holds. The old ones have to be kept until the answer, because a failure puts back each
// seat's own status.
TEST_F(OnlineGameLobbyScreen, TheDrawIsReportedForEverySeatAndAFailurePutsTheStatusesBack) {
    // Seat 2 is the last in play: the draw is offered.
    onlinegame::seatWorld(game.handler(), kMe, {{kMe, Syria, 1, "me", 0}, {kOther, Egypt, 0, "other", 0}}, 2);
    openLobby();
    ASSERT_TRUE(game.isVisible(on("drawLL")));
    EXPECT_FALSE(game.isVisible(on("surrenderLL")));
    ASSERT_TRUE(game.pressButton(on("callForADraw")));
    ASSERT_TRUE(game.shows(ScreenId::popMultiplayerCallDraw));
    Zimo_Handler& h = game.handler();
    // A marker value: the draw must leave it alone, since the user's seat is already out, whereas
    // a surrender from a seat in play sets the count.
    h.conquestCountry = 6;
    ASSERT_TRUE(game.pressButton("popMultiplayerCallDraw/clickYes"));
    EXPECT_EQ(asked("updatePlayerStatus"), 1);
    EXPECT_EQ(h.selectedPlayerStatus, 4);
    EXPECT_EQ(h.selectedPlayerID, kMe);
    EXPECT_EQ(h.conquestCountry, 6) << "the user's seat is out: the count stays";
    EXPECT_EQ(h.playerStatus1, 4);
    EXPECT_EQ(h.playerStatus8, 4);

    h.updatePlayerStatusUnused = ReplyUnused::connectionFailure;
    game.runFrames(1);
    expectError(68);
    // The two seats had different statuses, 1 and 0, so writing one common value back would not
    // pass.
    EXPECT_EQ(h.playerStatus1, 1);
    EXPECT_EQ(h.playerStatus2, 0);

    // After the failure the draw is offered again and can be repeated; this time it is accepted
    // and the end lobby opens.
    closeError();
    ASSERT_TRUE(game.pressButton(on("callForADraw")));
    ASSERT_TRUE(game.pressButton("popMultiplayerCallDraw/clickYes"));
    h.updatePlayerStatus = 1;
    game.runFrames(1);
    EXPECT_TRUE(game.shows(ScreenId::showGameMultiplayerOnlineEndLobby));
}

// Only the user's status goes from 0 to 1, before the server has answered; seats 2 and 3 keep 0
// and 2.
TEST_F(OnlineGameLobbyScreen, SurrenderGivesUpOnlyTheUsersSeat) {
    threeSeats(2);
    openLobby();
    ASSERT_TRUE(game.pressButton(on("surrender")));
    ASSERT_TRUE(game.shows(ScreenId::popMultiplayerSurrender));
    Zimo_Handler& h = game.handler();
    ASSERT_TRUE(game.pressButton("popMultiplayerSurrender/clickYes"));
    EXPECT_EQ(asked("updatePlayerStatus"), 1);
    EXPECT_EQ(h.playerStatus1, 1);
    EXPECT_EQ(h.playerStatus2, 0);
    EXPECT_EQ(h.playerStatus3, 2);
    EXPECT_EQ(h.conquestCountry, 1) << "Syria holds itself";
    // The pop-up stays open while the answer is awaited, so Yes can be pressed twice. The seat has
    // already given up by then, and no second request goes out.
    ASSERT_TRUE(game.pressButton("popMultiplayerSurrender/clickYes"));
    EXPECT_EQ(asked("updatePlayerStatus"), 1) << "nothing is left to give up";
    // Once the surrender is accepted the player has no more part in this world, so he is taken to
    // the online start screen and not back to the lobby.
    h.updatePlayerStatus = 1;
    game.runFrames(1);
    EXPECT_TRUE(game.shows(ScreenId::showGameStartMultiPlayerOnlineScreen));
}

// The way back without a decision: No leads to the lobby the pop-up was opened from.
TEST_F(OnlineGameLobbyScreen, NoOnAPopUpReturnsToTheLobby) {
    threeSeats(2);
    openLobby();
    ASSERT_TRUE(game.pressButton(on("surrender")));
    ASSERT_TRUE(game.pressButton("popMultiplayerSurrender/clickNo"));
    EXPECT_TRUE(game.shows(ScreenId::showGameMultiplayerOnlineGameLobby));
}

}  // namespace
