// The border forces row: flag, name and five amounts "N0", each labelled with its key under the
// screen reader.
#include <gtest/gtest.h>

#include "game_row_fixture.h"
#include "screens/rows/game_borders_row.h"

namespace {

// The parameter is the screen reader setting, so the test body runs once with plain texts and once
// with labelled ones.
class GameBordersRow : public GameRowTest, public ::testing::WithParamInterface<bool> {};

// The amounts cover the cases of the number format: grouping in 1,234,567, a bare zero, a negative
// with its sign, 42 without a separator and 1000 as the smallest number that needs one.
const GameBordersData kRecord{"Sprites/drawable-xxxhdpi/flag_egypt", " COUNTYID1", 1234567, 0, -1234567, 42, 1000};

TEST_P(GameBordersRow, ShowsFlagNameAndForcesWithTheirLabels) {
    engine::GameObject& row = copyOf<GameBordersItem>();
    fillGameBordersRow(row, kRecord, {.accessible = GetParam()});
    EXPECT_EQ(sprite(row, "0/0"), "Sprites/drawable-xxxhdpi/flag_egypt");
    // Each entry holds the path, the plain text and the text under the screen reader; the
    // parameter passed last selects which one is expected.
    expectTexts(row,
                {
                    // The name keeps its own leading blank after the label's.
                    {"0/1", " COUNTYID1", "leader_countryname  COUNTYID1"},
                    {"0/3", "1,234,567", "troops 1,234,567"},
                    {"0/5", "0", "GAMEDETX576 0"},
                    {"0/7", "-1,234,567", "GAMEDETX55 -1,234,567"},
                    {"0/9", "42", "artillery 42"},
                    {"0/11", "1,000", "GAMEDETX578 1,000"},
                },
                GetParam());
}

INSTANTIATE_TEST_SUITE_P(ScreenReader, GameBordersRow, ::testing::Values(false, true));

// Goes through the view component instead of the free fill function and expects the unlabelled
// texts, sampling the first and last slots.
TEST_F(GameRowTest, GameBordersViewShowsARecordInTheCopysOwnSlots) {
    engine::GameObject& row = copyOf<GameBordersItem>();
    row.getComponent<GameBordersItem>()->UpdateUI(kRecord);
    EXPECT_EQ(sprite(row, "0/0"), kRecord.CountryFlag);
    EXPECT_EQ(text(row, "0/1"), kRecord.CountryName);
    EXPECT_EQ(text(row, "0/7"), "-1,234,567");
    EXPECT_EQ(text(row, "0/11"), "1,000");
}

}  // namespace
