// The messages row: the message and both countries' portraits, and under the screen reader the
// labels of the card and reply buttons.
#include "screens/rows/online/game_online_multiplayer_messages_item.h"

#include "row_fill_fixture.h"

namespace {

// Twenty-one values by position, many of them integers next to each other, so a value inserted in
// the wrong place could compile unnoticed. The losses are 5 and the draws 2, and the receiver's
// country is 9.
GameOnlineMultiplayerMessagesData messageRecord() {
    return {21,
            22,
            3,
            9,
            "Sprites/drawable-xxxhdpi/leader_iraq",
            "Sprites/drawable-xxxhdpi/leader_syria",
            " thecountry Iraq GAMEUPDATE1391 Syria\r\nPeace?",
            21,
            4,
            5,
            2,
            1300,
            7,
            1,
            "Kestrel",
            1,
            "",
            3,
            1,
            12,
            2};
}

// A reader setting with the labels expected on the two buttons. With the reader off both are empty
// strings, not missing ones.
struct MessagesCase {
    RowFill how;
    const char* cardLabel;
    const char* replyLabel;
};

class MessagesRow : public RowFillTest, public ::testing::WithParamInterface<MessagesCase> {};

// Here the reader setting is the test's parameter, so each run has one row and its own expected
// labels.
TEST_P(MessagesRow, ShowsTheMessage) {
    const GameOnlineMultiplayerMessagesData record = messageRecord();
    engine::GameObject& row = copyOf<GameOnlineMultiplayerMessagesItem>();
    fillGameOnlineMultiplayerMessagesRow(row, record, GetParam().how);
    // The message is compared whole, with its leading space and the line break before "Peace?".
    EXPECT_EQ(textAt(row, "0/1/0/1"), record.SenderMessageTxt);
    // The sender's portrait goes at "0/2/0" and the receiver's at "0/3/0". The two pictures
    // differ, so exchanging them would fail.
    EXPECT_EQ(spriteAt(row, "0/2/0"), record.CountryFlagSender);
    EXPECT_EQ(spriteAt(row, "0/3/0"), record.CountryFlagReceiver);
    EXPECT_EQ(spokenAt(row, "0/0/0"), GetParam().cardLabel);
    EXPECT_EQ(spokenAt(row, "0/4/0"), GetParam().replyLabel);
}

// The message and the portraits are the same in both cases; only the labels of the buttons change
// with the reader.
INSTANTIATE_TEST_SUITE_P(Reader, MessagesRow,
                         ::testing::Values(MessagesCase{RowFill{.accessible = false}, "", ""},
                                           MessagesCase{RowFill{.accessible = true}, "MULTIPL206", "GAMEUPDATE1390"}));

TEST_F(RowFillTest, MessagesViewCopiesEveryValue) {
    engine::GameObject& row = templateOf<GameOnlineMultiplayerMessagesItem>();
    auto& view = *row.getComponent<GameOnlineMultiplayerMessagesItem>();
    // UpdateUI is run on the template itself. The checks after it sample fields from the start,
    // middle and end of the record, where a shift in the order of the values would show.
    view.UpdateUI(messageRecord());
    EXPECT_EQ(view.mSenderID, 21);
    EXPECT_EQ(view.mCountrySelectReceiver, 9);
    EXPECT_EQ(view.mLosts, 5);
    EXPECT_EQ(view.mDraws, 2);
    EXPECT_EQ(view.mNickname, "Kestrel");
    EXPECT_EQ(view.mReputation, 2);
    EXPECT_EQ(spriteAt(row, "0/3/0"), "Sprites/drawable-xxxhdpi/leader_syria");
}

TEST_F(RowFillTest, MessagesViewOfACopyShowsInTheCopy) {
    // The element compared here is a portrait, not a line of text as in the friends test, and the
    // call passes an extra true for it.
    expectViewOfCopyShowsInCopy<GameOnlineMultiplayerMessagesItem>(messageRecord(), "0/3/0", true);
}

}  // namespace
