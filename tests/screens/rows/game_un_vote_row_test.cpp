// The vote row: portrait, name, vote text and icon; under the screen reader the name and the
// vote are spoken as shown.
#include <gtest/gtest.h>

#include "game_row_fixture.h"
#include "screens/rows/game_un_vote_row.h"

namespace {

// Clones the vote row, fills it from one record and checks pictures, texts and spoken labels by
// path. The parameter is the screen reader state, so the filled-row test runs once with it off and
// once with it on. A second test goes through the view's UpdateUI instead.
class GameUNVoteRow : public GameRowTest, public ::testing::WithParamInterface<bool> {};

// The vote text holds a line break and a grouped amount, and both must reach the row unchanged.
const GameUNVoteData kRecord{10, "Sprites/drawable-xxxhdpi/leader_saudiarabia", " COUNTYID10",
                             " united_nations_30\r\nunited_nations_59 $1,500 million",
                             "Sprites/drawable-xxxhdpi/un_target"};

TEST_P(GameUNVoteRow, ShowsTheVoteAndSpeaksItAsShown) {
    engine::GameObject& row = copyOf<GameUNVoteItem>();
    fillGameUNVoteRow(row, kRecord, {.accessible = GetParam()});
    EXPECT_EQ(sprite(row, "0/0/0"), "Sprites/drawable-xxxhdpi/leader_saudiarabia");
    EXPECT_EQ(sprite(row, "2/0"), "Sprites/drawable-xxxhdpi/un_target");
    // Shown and spoken text are the same string here; with the reader off, expectTexts wants no
    // label.
    expectTexts(row,
                {
                    {"0/0/1", kRecord.CountryName, kRecord.CountryName},
                    {"1/0/1", kRecord.TxtVoteType, kRecord.TxtVoteType},
                },
                GetParam());
}

INSTANTIATE_TEST_SUITE_P(ScreenReader, GameUNVoteRow, ::testing::Values(false, true));

TEST_F(GameRowTest, GameUNVoteViewShowsARecordInTheCopysOwnSlots) {
    engine::GameObject& row = copyOf<GameUNVoteItem>();
    auto& view = *row.getComponent<GameUNVoteItem>();
    view.UpdateUI(kRecord);
    EXPECT_EQ(view.countryID, 10);
    EXPECT_EQ(text(row, "1/0/1"), kRecord.TxtVoteType);
    EXPECT_EQ(sprite(row, "2/0"), kRecord.ImgVoteIcon);
}

}  // namespace
