// What the hot-seat message screens do to the game, without a scene: the choice of a canned
// message by kind of game, the texts with an attached country, the seats a message goes between,
// the inbox of the seat on turn, the send and its refusals, where the notice leads, and messages
// kept through a save and a load.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "screens/shared/hot_seat_messages.h"
#include "state/countries.h"
#include "state/state_fixture.h"
#include "support/hot_seat_seats.h"
#include "world/map.h"

namespace {

using namespace countries;

// Calls the functions behind the hot-seat message screens directly on a handler and a database,
// with no scene running. A test stores seats and messages through the hotseat helpers or fills the
// handler's message fields, calls an operation, then checks the fields, the message table or the
// returned rows. The handler is the shared state: message, country, sender, receiver and mode pass
// through it from one operation to the next, so the looping tests set the fields they depend on
// again in each pass. Seats have to be stored before an operation that turns a seat into a country
// or a sender back into a seat.
class HotSeatMessages : public StateFixture {
protected:
    // Seat 1 Syria, seat 2 Iran, seat 3 Jordan, seat 3 on turn.
    void threeSeats() { hotseat::storeSeats(handler, db, {Syria, Iran, Jordan}, 3); }

    // A message being written from the seat on turn to `receiver`.
    void writing(int receiver, int message, int country) {
        // The fields are written directly and not through writeMessageToSeat, so a test can
        // address receiver 0 or keep a country beside a message that needs none, and no seats have
        // to be stored first.
        handler.messageTypeX = MessageMode::Write;
        handler.mSenderID = Jordan;
        handler.mReceiverID = receiver;
        handler.mMessage = message;
        handler.mCountry = country;
    }
};

TEST_F(HotSeatMessages, AChoiceGoesToTheComposerOfTheKindOfGameAndLeavesTheOtherField) {
    struct Case {
        const char* what;
        int kind;
        int mMessage, selectedMessage;
        ScreenId back;
    };
    const std::vector<Case> cases{
        {"hot seat", KindOfGame::HotSeat, 2000, 77, ScreenId::showGameMultiplayerMessages},
        {"single player", KindOfGame::SinglePlayer, 2000, 77, ScreenId::showGameMultiplayerMessages},
        {"online", KindOfGame::Online, 77, 2000, ScreenId::showGameMultiplayerOnlineMessageSend},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        handler.typeOfGamePlaying = c.kind;
        // Both fields restart at 77 in each pass, so the one that must stay untouched can be told
        // from the one that was set. Choosing 2000 in a hot-seat game gives mMessage 2000 and
        // selectedMessage 77; online the two are swapped.
        handler.mMessage = 77;
        handler.selectedMessage = 77;
        EXPECT_EQ(chooseCannedMessage(handler, 2000), c.back);
        EXPECT_EQ(handler.mMessage, c.mMessage);
        EXPECT_EQ(handler.selectedMessage, c.selectedMessage);
        // Asked on its own, the composer has to be the same screen the choice returned.
        EXPECT_EQ(cannedMessageComposer(handler), c.back);
    }
}

TEST_F(HotSeatMessages, AnAttachedCountryFollowsTheTextWhateverTheMessage) {
    // The country alone decides whether anything is appended: 12 gets Syria's name just as 2000
    // does, and country 0 adds nothing, not even the space.
    EXPECT_EQ(messageWithCountry(2000, Syria), Map::messageText(2000) + " " + Map::CountryText(Syria));
    EXPECT_EQ(messageWithCountry(12, Syria), Map::messageText(12) + " " + Map::CountryText(Syria));
    EXPECT_EQ(messageWithCountry(12, 0), Map::messageText(12));

    struct Case {
        const char* what;
        int message, country;
        std::string preview;
    };
    // A message of 0 or below gives an empty preview even with Kuwait set, so a country is not
    // shown without a message before it.
    const std::vector<Case> cases{
        {"nothing chosen", 0, 0, ""},
        {"a country but no message", 0, Kuwait, ""},
        {"below zero", -1, Kuwait, ""},
        {"a message naming a country, none yet", 3000, 0, Map::messageText(3000)},
        {"with its country", 3000, Kuwait, Map::messageText(3000) + " " + Map::CountryText(Kuwait)},
        {"a country kept from an earlier choice", 12, Kuwait, Map::messageText(12) + " " + Map::CountryText(Kuwait)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        handler.mMessage = c.message;
        handler.mCountry = c.country;
        EXPECT_EQ(messagePreview(handler), c.preview);
    }
}

TEST_F(HotSeatMessages, WritingToASeatAddressesItsCountryFromTheSeatOnTurn) {
    threeSeats();
    struct Case {
        const char* what;
        int seat;
        int receiver;
    };
    // Seats 4, 0 and 9 have no country among the three stored seats. They give receiver 0, and the
    // composer still opens in write mode.
    const std::vector<Case> cases{
        {"seat 1", 1, Syria}, {"seat 2", 2, Iran}, {"an empty seat", 4, 0}, {"no seat", 0, 0}, {"seat 9", 9, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        handler.checkPlayerID = c.seat;
        // These leftovers are put back in each pass, so the zeroes and the write mode checked
        // below can only come from writeMessageToSeat.
        handler.mMessage = 3000;
        handler.mCountry = Kuwait;
        handler.messageTypeX = MessageMode::Read;
        writeMessageToSeat(handler, c.seat);
        EXPECT_EQ(handler.mReceiverID, c.receiver);
        EXPECT_EQ(handler.mSenderID, Jordan);
        EXPECT_EQ(handler.mMessage, 0);
        EXPECT_EQ(handler.mCountry, 0);
        EXPECT_EQ(handler.messageTypeX, MessageMode::Write);
        // The seat number is kept even when nobody sits there: seat 9 leaves checkPlayerID at 9
        // with receiver 0. It is the receiver, not the seat, that hasReceiver goes by.
        EXPECT_EQ(handler.checkPlayerID, c.seat);
        EXPECT_EQ(hasReceiver(handler), c.receiver != 0);
    }

    // The last case left seat 9, sender Jordan and write mode behind, so readMessages has real
    // values to clear here.
    readMessages(handler);
    EXPECT_EQ(handler.messageTypeX, MessageMode::Read);
    for (int field :
         {handler.checkPlayerID, handler.mSenderID, handler.mReceiverID, handler.mMessage, handler.mCountry})
        EXPECT_EQ(field, 0);
}

TEST_F(HotSeatMessages, TheSeatOnTurnReadsItsMessagesNewestFirstWithTheSendersSeat) {
    threeSeats();
    hotseat::storeMessage(handler, Syria, Jordan, 12, 0);
    hotseat::storeMessage(handler, Syria, Iran, 5, 0);  // someone else's
    hotseat::storeMessage(handler, Syria, Jordan, 2000, Kuwait);
    hotseat::storeMessage(handler, Egypt, Jordan, 7, 0);  // no seat holds Egypt
    // mReceiverID is the country being written to, not the reader. It ends up in receiverIDX,
    // while the reader in playingCountryID comes from the seat on turn, so the rows below are
    // still Jordan's.
    handler.mReceiverID = Iran;
    loadMessageSeats(handler);
    EXPECT_EQ(handler.playingCountryID, Jordan);
    EXPECT_EQ(handler.receiverIDX, Iran);
    EXPECT_FALSE(inboxEmpty(handler));

    const std::vector<GameMessagesData> rows = inboxRows(handler);
    ASSERT_EQ(rows.size(), 3u);
    // CountryID in a row holds the sender's seat, not its country. Egypt sits nowhere and gives 0,
    // though its leader image is still shown; Syria gives 1.
    EXPECT_EQ(rows[0].CountryID, 0);
    EXPECT_EQ(rows[0].CountryFlag, Map::CountryLeaderImageSprite(Egypt));
    EXPECT_EQ(rows[1].CountryID, 1);
    EXPECT_EQ(rows[1].CountryName, " " + Map::CountryText(Syria));
    EXPECT_EQ(rows[1].SenderMessageTxt, " " + Map::messageText(2000) + " " + Map::CountryText(Kuwait));
    EXPECT_EQ(rows[2].CountryID, 1);
    EXPECT_EQ(rows[2].SenderMessageTxt, " " + Map::messageText(12));

    // With seat 1 on turn the reader becomes Syria. Syria has only sent messages, and those do not
    // appear in the sender's own inbox.
    hotseat::storeSeats(handler, db, {Syria, Iran, Jordan}, 1);
    loadMessageSeats(handler);
    EXPECT_TRUE(inboxEmpty(handler));
    EXPECT_TRUE(inboxRows(handler).empty());
}

TEST_F(HotSeatMessages, SendRefusesOrStoresAndNeverStoresAMessageToNobody) {
    struct Case {
        const char* what;
        int mode, receiver, message, country;
        int refusal;
        bool stored;
    };
    // A send can fail in two ways. Message 0 and a missing country come back with an error code to
    // show; a negative message, receiver 0 and read mode store nothing and give refusal 0. A
    // caller therefore has to look at stored as well, because refusal 0 alone does not mean the
    // message went out.
    const std::vector<Case> cases{
        {"a country message without its country", MessageMode::Write, Syria, 3000, 0,
         ErrorMessageCode::MessageNeedsCountry, false},
        {"with its country", MessageMode::Write, Syria, 3000, Kuwait, 0, true},
        {"no message", MessageMode::Write, Syria, 0, 0, ErrorMessageCode::NoMessageSelected, false},
        {"below zero", MessageMode::Write, Syria, -1, 0, 0, false},
        {"999 needs no country", MessageMode::Write, Syria, 999, 0, 0, true},
        {"a message with a country kept", MessageMode::Write, Syria, 12, Kuwait, 0, true},
        {"to nobody", MessageMode::Write, 0, 12, 0, 0, false},
        {"to nobody, with its country", MessageMode::Write, 0, 2000, Kuwait, 0, false},
        {"in read mode", MessageMode::Read, Syria, 12, 0, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Messages stored by earlier cases stay in the table, so each case is measured against its
        // own starting count.
        const int before = db.countHotSeatMessagesTable();
        writing(c.receiver, c.message, c.country);
        // This has to follow writing(), which sets write mode and would undo the read mode of the
        // last case.
        handler.messageTypeX = c.mode;
        const MessageSend sent = sendHotSeatMessage(handler);
        EXPECT_EQ(sent.refusal, c.refusal);
        EXPECT_EQ(sent.stored, c.stored);
        EXPECT_EQ(db.countHotSeatMessagesTable(), before + (c.stored ? 1 : 0));
        // The fields stay as written, for a second try.
        EXPECT_EQ(handler.mMessage, c.message);
        EXPECT_EQ(handler.mCountry, c.country);
    }
}

TEST_F(HotSeatMessages, MessagesAreNumberedFromOneAndStoredAsWritten) {
    writing(Syria, 2000, Kuwait);
    ASSERT_TRUE(sendHotSeatMessage(handler).stored);
    auto stored = db.getHotSeatMessagesData(Syria);
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0]->hotMessageID, 1);
    EXPECT_EQ(stored[0]->hotSenderCountryID, Jordan);
    EXPECT_EQ(stored[0]->hotMessage, 2000);
    EXPECT_EQ(stored[0]->hotCountry, Kuwait);
    EXPECT_EQ(stored[0]->hotMessageStatus, 0);

    // Messages between other countries take numbers 2 to 4, so the next one to Syria must be 5:
    // the numbering runs over the whole table, not per receiver.
    for (int k = 2; k <= 4; ++k) hotseat::storeMessage(handler, Iran, Egypt, k, 0);
    writing(Syria, 12, 0);
    ASSERT_TRUE(sendHotSeatMessage(handler).stored);
    // The newest message comes first, so index 0 is now the second message to Syria.
    EXPECT_EQ(db.getHotSeatMessagesData(Syria).at(0)->hotMessageID, 5);
}

TEST_F(HotSeatMessages, TheNoticeReturnsByKindOfGameAndReturnField) {
    struct Case {
        const char* what;
        int kind, back;
        ScreenId target;
    };
    // In a hot-seat game messageScreenReturn is ignored. Online it picks one of two lobbies, and a
    // value that matches neither, such as 3, falls back to the general multiplayer lobby.
    const std::vector<Case> cases{
        {"hot seat", KindOfGame::HotSeat, 0, ScreenId::showGameMultiplayerLobby},
        {"hot seat, whatever the field holds", KindOfGame::HotSeat, MessageSentReturn::OnlineMessagesLobby,
         ScreenId::showGameMultiplayerLobby},
        {"hot seat, game lobby field", KindOfGame::HotSeat, MessageSentReturn::OnlineGameLobby,
         ScreenId::showGameMultiplayerLobby},
        {"online, game lobby", KindOfGame::Online, MessageSentReturn::OnlineGameLobby,
         ScreenId::showGameMultiplayerOnlineGameLobby},
        {"online, messages lobby", KindOfGame::Online, MessageSentReturn::OnlineMessagesLobby,
         ScreenId::showGameMultiplayerOnlineMessagesLobby},
        {"online, any other", KindOfGame::Online, 3, ScreenId::showGameMultiplayerLobby},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        handler.typeOfGamePlaying = c.kind;
        handler.messageScreenReturn = c.back;
        EXPECT_EQ(messageSentReturn(handler), c.target);
    }
}

TEST_F(HotSeatMessages, MessagesSurviveASaveAndALoadNewestFirst) {
    threeSeats();
    hotseat::storeMessage(handler, Syria, Jordan, 12, 0);
    hotseat::storeMessage(handler, Iran, Jordan, 2000, Kuwait);
    hotseat::storeMessage(handler, Jordan, Syria, 5, 0);
    ASSERT_TRUE(saves.Save());

    engine::testing::RecordingLog freshLog;
    // This second set of objects works on the same folder as the first, so the messages it finds
    // must come from the save and not from memory. The database is built with the handler, and the
    // handler's pointer back to it is set by hand once both exist.
    SaveManager freshSaves{folder.path(), freshLog};
    Zimo_Handler freshHandler;
    Database freshDb{freshSaves, freshHandler};
    freshHandler.db = &freshDb;
    freshHandler.typeOfGamePlaying = KindOfGame::HotSeat;
    const auto read = freshDb.getHotSeatMessagesData(Jordan);
    // Of the three saved messages two are for Jordan. Number 2 comes before number 1, and the
    // third, to Syria, shows up only in the table count.
    ASSERT_EQ(read.size(), 2u);
    EXPECT_EQ(read[0]->hotMessageID, 2);
    EXPECT_EQ(read[0]->hotSenderCountryID, Iran);
    EXPECT_EQ(read[0]->hotMessage, 2000);
    EXPECT_EQ(read[0]->hotCountry, Kuwait);
    EXPECT_EQ(read[1]->hotMessageID, 1);
    EXPECT_EQ(read[1]->hotMessage, 12);
    EXPECT_EQ(freshDb.countHotSeatMessagesTable(), 3);

    // The reader's seat comes back with them.
    freshHandler.getTblHotSeatPlayersData();
    // The seats have to be read back first, because the reader is found from the seat on turn.
    loadMessageSeats(freshHandler);
    EXPECT_EQ(freshHandler.playingCountryID, Jordan);
    // Iran sent the newest message and sits in seat 2.
    EXPECT_EQ(inboxRows(freshHandler).at(0).CountryID, 2);
}

}  // namespace
