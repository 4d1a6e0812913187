// The trade row: portrait and its three texts as they come, with no labels of its own.
#include <gtest/gtest.h>

#include "game_row_fixture.h"
#include "screens/rows/game_economy_row.h"

namespace {

// Runs with the screen reader off and on, since the row has to read the same in both.
class GameEconomyRow : public GameRowTest, public ::testing::WithParamInterface<bool> {};

// The balance arrives as finished text, with sign, grouping and unit, so the row must pass it on
// unformatted.
const GameEconomyData kRecord{"Sprites/drawable-xxxhdpi/leader_usa", " COUNTYID55", "GAMEDETX70", "$-1,250 million"};

TEST_P(GameEconomyRow, ShowsPortraitAndTextsInFieldOrder) {
    engine::GameObject& row = copyOf<GameEconomyItem>();
    fillGameEconomyRow(row, kRecord, {.accessible = GetParam()});
    EXPECT_EQ(sprite(row, "0/0"), "Sprites/drawable-xxxhdpi/leader_usa");
    // An empty third value means that the cell has no labelled variant to expect.
    expectTexts(row,
                {
                    {"0/1", " COUNTYID55", std::nullopt},
                    {"0/2", "GAMEDETX70", std::nullopt},
                    {"0/3", "$-1,250 million", std::nullopt},
                },
                GetParam());
}

INSTANTIATE_TEST_SUITE_P(ScreenReader, GameEconomyRow, ::testing::Values(false, true));

// Checks the first and last slots through the view, which is enough to show that its references
// lead into this copy.
TEST_F(GameRowTest, GameEconomyViewShowsARecordInTheCopysOwnSlots) {
    engine::GameObject& row = copyOf<GameEconomyItem>();
    row.getComponent<GameEconomyItem>()->UpdateUI(kRecord);
    EXPECT_EQ(sprite(row, "0/0"), kRecord.CountryFlag);
    EXPECT_EQ(text(row, "0/3"), kRecord.CountryTradeBalance);
}

}  // namespace
