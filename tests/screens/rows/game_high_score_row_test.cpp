// The high-score row: portrait, name, land, conquests and score "N0", difficulty and date as
// they come; under the screen reader each cell shows its label before its value.
#include <gtest/gtest.h>

#include "game_row_fixture.h"
#include "screens/rows/game_high_score_row.h"

namespace {

// The parameter switches the screen reader, and with it which of the two texts each cell must
// show.
class GameHighScoreRow : public GameRowTest, public ::testing::WithParamInterface<bool> {};

// The field order follows the cells: land 2345678, then conquests 0, and the score last, after
// difficulty and date. The negative score shows that the sign survives the grouping, as "-45,000".
const GameHighScoreData kRecord{
    "Sprites/drawable-xxxhdpi/leader_unknown", "COUNTYID3", 2345678, 0, "GAMEDETX100", "7/2031", -45000};

TEST_P(GameHighScoreRow, ShowsEveryValueWithItsLabel) {
    engine::GameObject& row = copyOf<GameHighScoreItem>();
    fillGameHighScoreRow(row, kRecord, {.accessible = GetParam()});
    EXPECT_EQ(sprite(row, "0"), "Sprites/drawable-xxxhdpi/leader_unknown");
    // Cells are addressed as direct children 1 to 6 of the row, with the portrait at 0.
    expectLabelledCells(row,
                        {
                            {"1", "COUNTYID3", "leader_countryname COUNTYID3"},
                            {"2", "2,345,678", "rpland 2,345,678"},
                            {"3", "0", "MULTIPL170 0"},
                            {"4", "GAMEDETX100", "difficulty GAMEDETX100"},
                            {"5", "7/2031", "GAMEDETX345 7/2031"},
                            {"6", "-45,000", "GAMEDETX452 -45,000"},
                        },
                        GetParam());
}

INSTANTIATE_TEST_SUITE_P(ScreenReader, GameHighScoreRow, ::testing::Values(false, true));

// The view takes no screen reader option here, so bare values are expected; the samples are two
// formatted numbers and the date, which passes through as text.
TEST_F(GameRowTest, GameHighScoreViewShowsARecordInTheCopysOwnSlots) {
    engine::GameObject& row = copyOf<GameHighScoreItem>();
    row.getComponent<GameHighScoreItem>()->UpdateUI(kRecord);
    EXPECT_EQ(text(row, "2"), "2,345,678");
    EXPECT_EQ(text(row, "5"), "7/2031");
    EXPECT_EQ(text(row, "6"), "-45,000");
}

}  // namespace
