// The players row: a player's lines where the row places them, losses before draws, and the
// card button's label under the screen reader.
#include "screens/rows/online/game_online_multiplayer_players_item.h"

#include "row_fill_fixture.h"

namespace {

// Fifteen values by position. The number 42 comes back in the spoken label of the card button, and
// 300 is the country's number, not its name.
GameOnlineMultiplayerPlayersData playerRecord() {
    return {42,
            "Sprites/drawable-xxxhdpi/leader_unknown",
            300,
            "GAMEUPDATE1330: 3 MULTIPL31",
            "Heron",
            "MULTIPL191: 11",
            "MULTIPL192: 5",
            "GAMEUPDATE1273: 2",
            "MULTIPL194: 8",
            "GAMEUPDATE1347: master",
            "GAMEUPDATE1332: good",
            "leader_language: French",
            "MULTIPL202: France",
            "MULTIPL187: 4",
            "GAMEUPDATE1331: none"};
}

// The reader setting and the label the card button should then have.
struct PlayersCase {
    RowFill how;
    const char* cardLabel;
};

class PlayersRow : public RowFillTest, public ::testing::WithParamInterface<PlayersCase> {};

// Checks one filled row in full: the portrait, the country's name, the eleven lines below it and
// the spoken label.
TEST_P(PlayersRow, ShowsThePlayer) {
    const GameOnlineMultiplayerPlayersData record = playerRecord();
    engine::GameObject& row = copyOf<GameOnlineMultiplayerPlayersItem>();
    // The name is handed in separately and shown bare at "0/1". The record's own line "MULTIPL202:
    // France" is not among the lines expected below.
    fillGameOnlineMultiplayerPlayersRow(row, record, GetParam().how, "France");
    EXPECT_EQ(spriteAt(row, "0/0"), record.ImgCountry);
    EXPECT_EQ(textAt(row, "0/1"), "France");
    // The row has its own order: the language is the twelfth value of the record but the second of
    // these lines. Losses at "0/9/0" come before draws at "0/10/0".
    const std::vector<std::pair<const char*, std::string>> lines{
        {"0/2/0", "Heron"},          {"0/3/0", "leader_language: French"}, {"0/4/0", "GAMEUPDATE1330: 3 MULTIPL31"},
        {"0/5/0", "MULTIPL194: 8"},  {"0/6/0", "GAMEUPDATE1347: master"},  {"0/7/0", "GAMEUPDATE1332: good"},
        {"0/8/0", "MULTIPL191: 11"}, {"0/9/0", "MULTIPL192: 5"},           {"0/10/0", "GAMEUPDATE1273: 2"},
        {"0/11/0", "MULTIPL187: 4"}, {"0/12/0", "GAMEUPDATE1331: none"}};
    for (const auto& [path, text] : lines) EXPECT_EQ(textAt(row, path), text) << path;
    // The same element holds the portrait and the label, so the player is read out from the
    // picture's place.
    EXPECT_EQ(spokenAt(row, "0/0"), GetParam().cardLabel);
}

// With the reader on, the label ends in the player's number, 42, which tells the card buttons of
// different rows apart.
INSTANTIATE_TEST_SUITE_P(Reader, PlayersRow,
                         ::testing::Values(PlayersCase{RowFill{.accessible = false}, ""},
                                           PlayersCase{RowFill{.accessible = true}, "MULTIPL206 42"}));

TEST_F(RowFillTest, PlayersViewCopiesTheRecord) {
    engine::GameObject& row = templateOf<GameOnlineMultiplayerPlayersItem>();
    auto& view = *row.getComponent<GameOnlineMultiplayerPlayersItem>();
    // The two numbers stay in the view. The losses line and the last line of the row are checked
    // because a value skipped on the way would move them.
    view.UpdateUI(playerRecord());
    EXPECT_EQ(view.playerID, 42);
    EXPECT_EQ(view.fromCountry, 300);
    EXPECT_EQ(textAt(row, "0/9/0"), "MULTIPL192: 5");
    EXPECT_EQ(textAt(row, "0/12/0"), "GAMEUPDATE1331: none");
}

TEST_F(RowFillTest, PlayersViewOfACopyShowsInTheCopy) {
    // The path is the last line of the row, which this record fills with "GAMEUPDATE1331: none".
    expectViewOfCopyShowsInCopy<GameOnlineMultiplayerPlayersItem>(playerRecord(), "0/12/0");
}

}  // namespace
