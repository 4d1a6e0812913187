// The friends row: a friend's lines where the row places them, losses before draws, and the home
// country's name.
#include "screens/rows/online/game_online_multiplayer_friends_item.h"

#include "row_fill_fixture.h"

namespace {

// A friend with 5 losses and 2 draws, each line with its own label.
GameOnlineMultiplayerFriendsData friendRecord() {
    // Nineteen values by position. Neighbouring lines have the same type, so a swap would compile;
    // the different label on each is what lets a test notice it. The losses line ends in 5 and the
    // draws line in 2.
    return {1,
            77,
            "Sprites/drawable-xxxhdpi/leader_egypt",
            12,
            "GAMEUPDATE1331: GAMEUPDATE1348",
            "",
            "GAMEUPDATE1330: MULTIPL30",
            "Sandpiper",
            "MULTIPL191: 9",
            "MULTIPL192: 5",
            "GAMEUPDATE1273: 2",
            "MULTIPL194: 1,204",
            "GAMEUPDATE1347: skilled",
            "GAMEUPDATE1332: fair",
            "",
            "leader_language: English",
            "MULTIPL202: Egypt",
            1,
            0};
}

// Pins each line to its slot, with a fresh copy per reader state. Losses belong at "0/9/0" and
// draws at "0/10/0", so exchanging the two slots fails on both the label and the number.
TEST_F(RowFillTest, FriendsRowShowsLossesBeforeDrawsWithTheReaderOnAndOff) {
    const GameOnlineMultiplayerFriendsData record = friendRecord();
    for (const RowFill& how : {kReaderOff, kReaderOn}) {
        engine::GameObject& row = copyOf<GameOnlineMultiplayerFriendsItem>();
        // The country's name is passed beside the record. The slot at "0/1" must show this plain
        // "Egypt", not the record's labelled line "MULTIPL202: Egypt".
        fillGameOnlineMultiplayerFriendsRow(row, record, how, "Egypt");
        EXPECT_EQ(spriteAt(row, "0/0"), record.ImgCountry);
        EXPECT_EQ(textAt(row, "0/1"), "Egypt");
        EXPECT_EQ(textAt(row, "0/2/0"), "Sandpiper");
        EXPECT_EQ(textAt(row, "0/3/0"), "GAMEUPDATE1331: GAMEUPDATE1348");
        EXPECT_EQ(textAt(row, "0/4/0"), "GAMEUPDATE1330: MULTIPL30");
        EXPECT_EQ(textAt(row, "0/5/0"), "MULTIPL194: 1,204");
        EXPECT_EQ(textAt(row, "0/6/0"), "GAMEUPDATE1347: skilled");
        EXPECT_EQ(textAt(row, "0/7/0"), "GAMEUPDATE1332: fair");
        EXPECT_EQ(textAt(row, "0/8/0"), "MULTIPL191: 9");
        EXPECT_EQ(textAt(row, "0/9/0"), "MULTIPL192: 5");
        EXPECT_EQ(textAt(row, "0/10/0"), "GAMEUPDATE1273: 2");
        // This element has to be visible with the reader off as well as on.
        EXPECT_TRUE(shownAt(row, "0/11/1"));
    }
}

// The numbers are kept in the view's fields and the lines go to the row. The view has to place
// losses and draws as the fill does, so the same two slots are checked again.
TEST_F(RowFillTest, FriendsViewCopiesTheRecord) {
    engine::GameObject& row = templateOf<GameOnlineMultiplayerFriendsItem>();
    auto& view = *row.getComponent<GameOnlineMultiplayerFriendsItem>();
    view.UpdateUI(friendRecord());
    EXPECT_EQ(view.id, 1);
    EXPECT_EQ(view.friendID, 77);
    // Here 12 is the country's number; the name shown by the fill is not part of what UpdateUI
    // receives.
    EXPECT_EQ(view.fromCountry, 12);
    EXPECT_EQ(view.friendStatusCheck, 1);
    EXPECT_EQ(textAt(row, "0/9/0"), "MULTIPL192: 5");
    EXPECT_EQ(textAt(row, "0/10/0"), "GAMEUPDATE1273: 2");
}

TEST_F(RowFillTest, FriendsViewOfACopyShowsInTheCopy) {
    // The path points at the losses line, which this record makes "MULTIPL192: 5".
    expectViewOfCopyShowsInCopy<GameOnlineMultiplayerFriendsItem>(friendRecord(), "0/9/0");
}

}  // namespace
