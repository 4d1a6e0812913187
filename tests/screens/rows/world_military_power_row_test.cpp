// The world military power row: flag, name and eleven amounts "N0"; under the screen reader the
// cells show their labels and the amounts as plain digits.
#include <gtest/gtest.h>

#include "game_row_fixture.h"
#include "screens/rows/world_military_power_row.h"

namespace {

// Clones the military power row, fills it from one record and checks the flag and twelve text
// cells. The parameter is the screen reader state, which decides between grouped figures and
// labelled plain digits. A further test fills a clone through its view's UpdateUI, where the
// amounts come out grouped.
class WorldMilitaryPowerRow : public GameRowTest, public ::testing::WithParamInterface<bool> {};

const WorldMilitaryPowerData kRecord{
    "Sprites/drawable-xxxhdpi/flag_unknown", " COUNTYID17", 1500000, 250000, 1200, 0, -3400, 56, 7, 8000, 9, 10, 11111};

TEST_P(WorldMilitaryPowerRow, ShowsAmountsGroupedOrAfterTheirLabelsPlain) {
    engine::GameObject& row = copyOf<WorldMilitaryPowerItem>();
    fillWorldMilitaryPowerRow(row, kRecord, {.accessible = GetParam()});
    EXPECT_EQ(sprite(row, "0/0"), "Sprites/drawable-xxxhdpi/flag_unknown");
    // Each entry gives the path, the text with the reader off and the text with it on: 1500000
    // reads "1,500,000" or "troops 1500000". The name has its own leading space, hence two after
    // its label. Neither state may add a separate spoken label.
    expectLabelledCells(row,
                        {
                            {"0/1", " COUNTYID17", "leader_countryname  COUNTYID17"},
                            {"0/3", "1,500,000", "troops 1500000"},
                            {"0/5", "250,000", "GAMEDETX218 250000"},
                            {"0/7", "1,200", "GAMEDETX576 1200"},
                            {"0/9", "0", "GAMEDETX55 0"},
                            {"0/11", "-3,400", "artillery -3400"},
                            {"0/13", "56", "antiair 56"},
                            {"0/15", "7", "helicopter 7"},
                            {"0/17", "8,000", "jets 8000"},
                            {"0/19", "9", "ships 9"},
                            {"0/21", "10", "submarine 10"},
                            {"0/23", "11,111", "GAMEDETX62 11111"},
                        },
                        GetParam());
}

INSTANTIATE_TEST_SUITE_P(ScreenReader, WorldMilitaryPowerRow, ::testing::Values(false, true));

TEST_F(GameRowTest, WorldMilitaryPowerViewShowsARecordInTheCopysOwnSlots) {
    engine::GameObject& row = copyOf<WorldMilitaryPowerItem>();
    row.getComponent<WorldMilitaryPowerItem>()->UpdateUI(kRecord);
    EXPECT_EQ(text(row, "0/1"), kRecord.CountryName);
    EXPECT_EQ(text(row, "0/3"), "1,500,000");
    // The last amount is checked along with the first, so a shift in the order of the cells would
    // show.
    EXPECT_EQ(text(row, "0/23"), "11,111");
}

}  // namespace
