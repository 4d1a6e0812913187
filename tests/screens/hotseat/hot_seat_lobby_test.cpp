// What the hot-seat lobby decides over the seats, on the handler and the record store alone: what
// each seat shows, when a turn is passed on, who may play, the end of a game with every seat out,
// the messages it opens and the figures it shows.
#include "screens/hotseat/hot_seat_lobby.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "multiplayer/multiplayer_seat_table.h"
#include "screens/hotseat/hot_seat_game.h"
#include "screens/shared/hot_seat_messages.h"
#include "state/countries.h"
#include "state/records/hot_seat_records.h"
#include "state/state_fixture.h"

namespace {

using namespace countries;
using State = LobbySeatState;

// The rules are free functions over the inherited handler, with db for the message count, so no
// scene exists and no frame runs. seats() writes the handler's fields directly. storedGame() also
// fills the stored row, which reloadLobbySeats and writeMessageToSeat read, so tests of those two
// start from it.
class HotSeatLobbyRules : public StateFixture {
protected:
    // Seats 1 onward with these statuses, the others in play; `turn` on turn.
    void seats(int playersPlaying, int turn, const std::vector<int>& statuses) {
        handler.playersPlaying = playersPlaying;
        handler.playerTurn = turn;
        // Writes all kSeats statuses, not just those of the game, so nothing from the previous
        // case of a loop survives: {1, 0, 0} also sets seat 4 onward to 0.
        for (int n = 1; n <= multiplayer::kSeats; ++n)
            handler.playerStatus(n) =
                n <= static_cast<int>(statuses.size()) ? statuses[static_cast<std::size_t>(n - 1)] : 0;
    }
    // The seats row of a game of these countries, as the turn engine stored it.
    void storedGame(const std::vector<int>& countriesBySeat, int turn, int gameTurnNumber) {
        hotseatgame::setUp(handler, static_cast<int>(countriesBySeat.size()));
        // Seats count from 1, hence k + 1. The countries go in before the calls that store the
        // game, because a later reload has to find them there.
        for (std::size_t k = 0; k < countriesBySeat.size(); ++k)
            handler.countrySelect(static_cast<int>(k) + 1) = countriesBySeat[k];
        handler.updateHotSeatPlayersDataDone();
        hotseatgame::storeSeats(handler, turn, gameTurnNumber, {});
    }
    // Only the receiver decides what the lobby counts, so message 3 without a country serves for
    // each one.
    void message(int id, int sender, int receiver) {
        db.addHotSeatMessagesData(std::make_shared<TblHotSeatMessages>(id, sender, receiver, 3, 0, 0));
    }
};

// Any status but 0 is out here: {1, 2} ends a game of two. The fixture leaves seats 4 to 8 at 0 in
// a three-seat game, and these must not keep it alive. A plain "is each seat out" loop would say
// yes for zero seats, so that case is pinned to false.
TEST_F(HotSeatLobbyRules, AGameHasEndedOnlyWhenNoSeatOfItIsLeftInPlay) {
    struct Case {
        const char* what;
        int playersPlaying;
        std::vector<int> statuses;
        bool over;
    };
    for (const Case& c : {
             Case{"three seats, all lost", 3, {1, 1, 1}, true},
             Case{"three seats, the second still in play", 3, {1, 0, 1}, false},
             Case{"a seat beyond the game's seats counts for nothing", 3, {1, 1, 1, 0}, true},
             Case{"eight seats, all lost", 8, {1, 1, 1, 1, 1, 1, 1, 1}, true},
             Case{"eight seats, the last still in play", 8, {1, 1, 1, 1, 1, 1, 1, 0}, false},
             Case{"two seats, both out", 2, {1, 2}, true},
             Case{"a game of no seats has not ended", 0, {1, 1}, false},
         }) {
        SCOPED_TRACE(c.what);
        seats(c.playersPlaying, 1, c.statuses);
        EXPECT_EQ(hotSeatGameOver(handler), c.over);
    }
}

TEST_F(HotSeatLobbyRules, EachSeatShowsWhetherItIsOnTurnWaitingOrOut) {
    handler.countrySelect1 = Syria, handler.countrySelect2 = Egypt, handler.countrySelect3 = Oman;
    struct Case {
        int turn;
        int seat;
        LobbySeat shown;
    };
    seats(4, 2, {0, 0, 1, 0});
    for (const Case& c : {
             // The last value says whether the seat can be written to, and goes with Waiting
             // alone. Seat 4 was given no country, so it shows 0 but still waits its turn.
             Case{2, 1, {Syria, State::Waiting, true}},
             Case{2, 2, {Egypt, State::Ready, false}},
             Case{2, 3, {Oman, State::Out, false}},
             Case{2, 4, {0, State::Waiting, true}},
             Case{3, 3, {Oman, State::Out, false}},  // on turn but out: not ready
             Case{3, 2, {Egypt, State::Waiting, true}},
         }) {
        SCOPED_TRACE("turn " + std::to_string(c.turn) + ", seat " + std::to_string(c.seat));
        handler.playerTurn = c.turn;
        EXPECT_EQ(lobbySeat(handler, c.seat), c.shown);
    }
}

// Passing on takes all of this together: not yet done in this opening, a real seat on turn, that
// seat out, and another seat in play. Without the last condition the lobby and the pass-turn
// screen would open each other endlessly.
TEST_F(HotSeatLobbyRules, TheTurnOfAnOutSeatIsPassedOnOncePerOpeningWhileTheGameGoesOn) {
    struct Case {
        const char* what;
        int playersPlaying, turn;
        std::vector<int> statuses;
        bool turnActivated;
        bool passes;
    };
    // The second and third rows differ only in turnActivated, which alone turns the answer. Turns
    // 0 and 9 name no seat, so nothing is passed on although seat 1 is out in both.
    for (const Case& c : {
             Case{"seat 8 of eight on turn and lost", 8, 8, {0, 0, 0, 0, 0, 0, 0, 1}, false, true},
             Case{"seat 1 on turn and lost", 3, 1, {1, 0, 0}, false, true},
             Case{"already passed on during this opening", 3, 1, {1, 0, 0}, true, false},
             Case{"the seat on turn is in play", 3, 2, {1, 0, 0}, false, false},
             Case{"every seat out: nobody to pass to", 3, 1, {1, 1, 1}, false, false},
             Case{"no seat on turn", 3, 0, {1, 1, 0}, false, false},
             Case{"a seat number past eight", 3, 9, {1, 1, 0}, false, false},
         }) {
        SCOPED_TRACE(c.what);
        seats(c.playersPlaying, c.turn, c.statuses);
        EXPECT_EQ(lobbyPassesTurnOn(handler, c.turnActivated), c.passes);
    }
}

TEST_F(HotSeatLobbyRules, OnlyTheSeatOnTurnInPlayMayPlay) {
    seats(4, 2, {0, 0, 1, 0});
    EXPECT_TRUE(seatMayPlay(handler, 2));
    // 0 and 9 name no seat, 1 and 4 are in play but not on turn, and 3 is lost.
    for (int seat : {0, 1, 3, 4, 9}) {
        SCOPED_TRACE(seat);
        EXPECT_FALSE(seatMayPlay(handler, seat));
    }
    seats(4, 3, {0, 0, 1, 0});
    EXPECT_FALSE(seatMayPlay(handler, 3)) << "on turn but lost";
}

TEST_F(HotSeatLobbyRules, TheSeatsComeFromTheRecordWithTheSeatOnTurnAsSender) {
    storedGame({Syria, Egypt, Oman}, 3, 7);
    handler.countrySelect1 = Qatar;  // whatever the handler held before
    handler.playerTurn = 1;
    handler.mSenderID = Qatar;
    reloadLobbySeats(handler);
    EXPECT_EQ(handler.countrySelect1, Syria);
    EXPECT_EQ(handler.playerTurn, 3);
    EXPECT_EQ(handler.gameTurnNumber, 7);
    // The sender is the country of the seat on turn in the row: turn 3 gives Oman, where the
    // handler's own turn 1 would have given Syria.
    EXPECT_EQ(handler.mSenderID, Oman);

    hotseatgame::storeSeats(handler, 0, 7, {});
    reloadLobbySeats(handler);
    EXPECT_EQ(handler.mSenderID, Oman) << "no seat on turn leaves the sender";
}

TEST_F(HotSeatLobbyRules, AMessageButtonAddressesItsSeatFromTheSeatOnTurn) {
    storedGame({Syria, Egypt, Oman}, 2, 4);
    struct Case {
        int seat;
        int receiver;
    };
    // Seats 0 and 9 have no country, so the receiver becomes 0 instead of keeping the earlier
    // Qatar; the sender is still Egypt.
    for (const Case& c : {Case{3, Oman}, Case{1, Syria}, Case{0, 0}, Case{9, 0}}) {
        SCOPED_TRACE(c.seat);
        // Refilled for each case with values the call has to replace, so no case can pass on the
        // results of the one before.
        handler.mSenderID = handler.mReceiverID = Qatar;
        handler.mMessage = 3000;
        handler.mCountry = Iran;
        handler.playerTurn = 1;  // stale: the record says seat 2
        writeMessageToSeat(handler, c.seat);
        EXPECT_EQ(handler.mReceiverID, c.receiver);
        EXPECT_EQ(handler.mSenderID, Egypt);
        EXPECT_EQ(handler.mMessage, 0);
        EXPECT_EQ(handler.mCountry, 0);
        EXPECT_EQ(handler.messageTypeX, 2);
    }
}

TEST_F(HotSeatLobbyRules, TheMessagesButtonOpensTheInboxWithNothingBeingWritten) {
    handler.mSenderID = Syria, handler.mReceiverID = Egypt, handler.mMessage = 12, handler.mCountry = Iran;
    handler.messageTypeX = 2;
    openInbox(handler);
    // One sum stands for four checks; this holds because none of the values is negative, so they
    // cannot cancel out.
    EXPECT_EQ(handler.mSenderID + handler.mReceiverID + handler.mMessage + handler.mCountry, 0);
    EXPECT_EQ(handler.messageTypeX, 1);
}

TEST_F(HotSeatLobbyRules, TheFiguresCountTheMessagesOfTheSeatOnTurn) {
    storedGame({Syria, Egypt, Oman, Qatar}, 3, 12);
    message(1, Syria, Oman);
    message(2, Egypt, Syria);
    message(3, Qatar, Oman);
    reloadLobbySeats(handler);
    // Turn 12 comes from the row and 4 is the number of seats. The last figure is 2 because seat 3
    // is Oman: messages 1 and 3 go there, while message 2 goes to Syria.
    EXPECT_EQ(lobbyFigures(handler, db), (LobbyFigures{12, 4, 13, 2}));
}

}  // namespace
