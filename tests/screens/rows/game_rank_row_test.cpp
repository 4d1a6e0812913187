// The rank row: its fill shows a record by the row's paths, the cells read with their column
// titles under the screen reader, and a copy's view shows in the copy.
#include "screens/rows/game_rank_row.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "screens/base/screen_kit.h"
#include "support/test_driver.h"
#include "text/key_text.h"
#include "text/language.h"

namespace {

// Builds the rank row's template under a list, clones it, fills the clone from one fixed record
// and reads the result back by child path. Two routes are covered: fillGameRankRow with the screen
// reader off or on, and the UpdateUI method of the clone's own view. The paths run "0" to "6",
// with pictures at "0" and "2" and text at the rest.
const engine::Color kOlive = engine::Color::rgb8(197, 187, 126);

// The figures cover separate formatting cases: two separators, a negative too large for 32 bits, a
// zero and a single digit. The name starts with a space, which the row has to keep.
GameRankData record() {
    return GameRankData("Sprites/drawable-xxxhdpi/leader_iraq", kOlive, " Iraq", 1234567, -9876543210LL, 0, 3);
}

class RankRow : public ::testing::Test {
protected:
    void SetUp() override {
        // The callback sets list, so the scene must load before the template is built from it on
        // the next line.
        driver.loadScene([&](engine::Scene& scene) { list = &scene.root().createChild("List"); });
        rowTemplate = &GameRankItem::buildTemplate(kit, *list);
    }
    engine::GameObject& copy() { return kit.cloneRow(*rowTemplate, *list); }
    // The path must lead to an element with a Text, because neither lookup is checked before use.
    static std::string text(engine::GameObject& row, const char* path) {
        return row.childAtPath(path)->getComponent<engine::Text>()->text();
    }
    static engine::Image& image(engine::GameObject& row, const char* path) {
        return *row.childAtPath(path)->getComponent<engine::Image>();
    }

    engine::testing::TestDriver driver;
    engine::GameObject* list = nullptr;
    ScreenKit kit;
    engine::GameObject* rowTemplate = nullptr;
};

TEST_F(RankRow, AFillShowsTheRecordWithGroupedFigures) {
    engine::GameObject& row = copy();
    fillGameRankRow(row, record(), RowFill{.accessible = false});
    EXPECT_EQ(image(row, "0").spriteName(), "Sprites/drawable-xxxhdpi/leader_iraq");
    EXPECT_EQ(image(row, "2").color, kOlive);
    EXPECT_EQ(text(row, "1"), " Iraq");
    EXPECT_EQ(text(row, "3"), "1,234,567");
    EXPECT_EQ(text(row, "4"), "-9,876,543,210") << "a negative amount keeps its sign and separators";
    EXPECT_EQ(text(row, "5"), "0");
    EXPECT_EQ(text(row, "6"), "3");
}

TEST_F(RankRow, UnderTheScreenReaderEachCellReadsAsItsColumnTitleAndValue) {
    engine::GameObject& row = copy();
    fillGameRankRow(row, record(), RowFill{.accessible = true});
    // Title and value are joined by one space, then passed through the language's direction
    // handling. " Iraq" brings its own space, so two stand between its title and the name.
    auto labelled = [](keytext::Key key, const std::string& value) {
        return Language::checkLanguageDirection(Language::GlobalLanguageVariable, keytext::text(key) + " " + value);
    };
    EXPECT_EQ(text(row, "1"), labelled(&LanguageData::_leader_countryname, " Iraq"));
    EXPECT_EQ(text(row, "3"), labelled(&LanguageData::_rpland, "1,234,567"));
    EXPECT_EQ(text(row, "4"), labelled(&LanguageData::_GAMEDETX2, "-9,876,543,210"));
    EXPECT_EQ(text(row, "5"), labelled(&LanguageData::_GAMEDETX3, "0"));
    EXPECT_EQ(text(row, "6"), labelled(&LanguageData::_GAMEDETX496, "3"));
    EXPECT_EQ(image(row, "0").spriteName(), "Sprites/drawable-xxxhdpi/leader_iraq") << "pictures as without it";
}

TEST_F(RankRow, ACopysViewShowsTheRecordInTheCopyAndLeavesTheTemplate) {
    engine::GameObject& row = copy();
    row.getComponent<GameRankItem>()->UpdateUI(record());
    EXPECT_EQ(text(row, "1"), " Iraq");
    EXPECT_EQ(text(row, "3"), "1,234,567");
    EXPECT_EQ(text(row, "4"), "-9,876,543,210");
    EXPECT_EQ(image(row, "2").color, kOlive);
    EXPECT_EQ(image(row, "0").spriteName(), "Sprites/drawable-xxxhdpi/leader_iraq");
    // These texts would be filled if the clone's view still pointed at the template's elements.
    EXPECT_EQ(text(*rowTemplate, "1"), "");
    EXPECT_EQ(text(*rowTemplate, "3"), "");
}

}  // namespace
