// The diplomacy row: portrait, name and relation level; under the screen reader the relation line
// names the country too; its spacing and the red dot of an unwired action.
#include <gtest/gtest.h>

#include "game_row_fixture.h"
#include "screens/rows/game_diplomacy_row.h"
#include "text/language.h"

namespace {

class GameDiplomacyRow : public GameRowTest, public ::testing::WithParamInterface<bool> {};

const GameDiplomacyData kRecord{6, "Sprites/drawable-xxxhdpi/leader_turkey", " COUNTYID6", "GAMEDETX90"};

TEST_P(GameDiplomacyRow, ShowsPortraitNameAndRelation) {
    engine::GameObject& row = copyOf<GameDiplomacyItem>();
    fillGameDiplomacyRow(row, kRecord, {.accessible = GetParam()});
    EXPECT_EQ(sprite(row, "0/0/0"), "Sprites/drawable-xxxhdpi/leader_turkey");
    EXPECT_EQ(text(row, "0/0/1"), " COUNTYID6");
    EXPECT_EQ(text(row, "1/0/1"), GetParam() ? " COUNTYID6 - GAMEDETX90" : "GAMEDETX90");
    EXPECT_EQ(sprite(row, "2/0"), "Sprites/drawable-xxxhdpi/icon_arrow") << "the fill leaves the action's picture";
}

INSTANTIATE_TEST_SUITE_P(ScreenReader, GameDiplomacyRow, ::testing::Values(false, true));

// The right-to-left languages stack the relation line's lines upwards (the renderer draws a
// negative spacing at its size), every other language downwards.
TEST_F(GameRowTest, GameDiplomacyRelationLineIsSpacedByTheLanguagesDirection) {
    for (int language : {1, 2, 3, 18, 22, 5}) {
        SCOPED_TRACE(language);
        Language::GlobalLanguageVariable = language;
        engine::GameObject& row = copyOf<GameDiplomacyItem>();
        fillGameDiplomacyRow(row, kRecord, {});
        const bool rightToLeft = language == 2 || language == 3 || language == 18 || language == 22;
        EXPECT_EQ(lineSpacing(row, "1/0/1"), rightToLeft ? -1.0f : 1.0f);
    }
}

TEST_F(GameRowTest, GameDiplomacyUnwiredActionShowsTheRedDot) {
    engine::GameObject& row = copyOf<GameDiplomacyItem>();
    fillGameDiplomacyRow(row, kRecord, {});
    showGameDiplomacyActionUnwired(row);
    EXPECT_EQ(sprite(row, GameDiplomacyTaps::action), "Sprites/drawable-xxxhdpi/icon_reddot");
}

TEST_F(GameRowTest, GameDiplomacyViewShowsARecordInTheCopysOwnSlots) {
    engine::GameObject& row = copyOf<GameDiplomacyItem>();
    auto& view = *row.getComponent<GameDiplomacyItem>();
    view.UpdateUI(kRecord);
    EXPECT_EQ(view.countryID, 6);
    EXPECT_EQ(sprite(row, "0/0/0"), kRecord.CountryFlag);
    EXPECT_EQ(text(row, "0/0/1"), kRecord.CountryName);
    EXPECT_EQ(text(row, "1/0/1"), kRecord.CountryRelationsStatus);
}

}  // namespace
