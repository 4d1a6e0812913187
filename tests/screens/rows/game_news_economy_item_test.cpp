// The economy news row shows its record's portrait, name, purchase picture and sentence as they
// arrive, whether or not the screen reader is on, and reads nothing of its own.
#include "screens/rows/game_news_economy_item.h"

#include "engine/ui/row_clone.h"
#include "row_fill_fixture.h"

namespace {

// One run of the parameterized test: the suffix for its test name, the record to show, and the
// screen-reader setting passed to the fill.
struct EconomyCase {
    const char* name;
    GameNewsEconomyData record;
    RowFill how;
};

class GameNewsEconomyRow : public RowFillTest, public ::testing::WithParamInterface<EconomyCase> {};

// Fills a fresh copy of the row and compares each slot with the record field it came from. The
// paths are child indexes from the row downwards, so "0/0/1" is the second child of the first
// child of the row's first child. Moving an element in the template breaks these paths.
TEST_P(GameNewsEconomyRow, ShowsTheRecord) {
    const EconomyCase& c = GetParam();
    engine::GameObject& row = copyOf<GameNewsEconomyItem>();
    fillGameNewsEconomyRow(row, c.record, c.how);
    EXPECT_EQ(spriteAt(row, "0/0/0"), c.record.CountryFlag);
    EXPECT_EQ(textAt(row, "0/0/1"), c.record.CountryName);
    EXPECT_EQ(spriteAt(row, "0/1/0"), c.record.TypeNews);
    EXPECT_EQ(textAt(row, "0/2/0"), c.record.TxtNews);
    // Neither text may carry a spoken label of its own, with the reader on or off. The path is
    // streamed so that a failure says which of the two lines spoke.
    for (const char* path : {"0/0/1", "0/2/0"}) EXPECT_EQ(spokenAt(row, path), "") << path;
}

// The names are compared exactly: " Egypt" keeps its leading space in the first case and "Egypt"
// has none in the second, so a fill that trimmed or padded the name would fail one of them. The
// closing lambda turns each case's name into the test suffix, which googletest requires to be
// unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(Records, GameNewsEconomyRow,
                         ::testing::Values(EconomyCase{"AllCountries",
                                                       {"Sprites/drawable-xxxhdpi/leader_egypt", " Egypt",
                                                        "Sprites/drawable-xxxhdpi/icon_economy",
                                                        " Egypt bought 1,200 tanks"},
                                                       RowFill{.accessible = false}},
                                           EconomyCase{"OneCountryReaderOn",
                                                       {"Sprites/drawable-xxxhdpi/leader_unknown", "Egypt",
                                                        "Sprites/drawable-xxxhdpi/icon_war", " Egypt bought 3 jets"},
                                                       RowFill{.accessible = true}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RowFillTest, EconomyNewsViewShowsTheRecordInItsSlots) {
    engine::GameObject& row = templateOf<GameNewsEconomyItem>();
    auto* view = row.getComponent<GameNewsEconomyItem>();
    // The view is dereferenced next, so a missing component has to stop the test here.
    ASSERT_NE(view, nullptr);
    view->UpdateUI({"Sprites/drawable-xxxhdpi/leader_iran", " Iran", "Sprites/drawable-xxxhdpi/icon_spy", " news"});
    EXPECT_EQ(spriteAt(row, "0/0/0"), "Sprites/drawable-xxxhdpi/leader_iran");
    EXPECT_EQ(textAt(row, "0/0/1"), " Iran");
    EXPECT_EQ(spriteAt(row, "0/1/0"), "Sprites/drawable-xxxhdpi/icon_spy");
    EXPECT_EQ(textAt(row, "0/2/0"), " news");
}

TEST_F(RowFillTest, EconomyNewsViewOfACopyShowsInTheCopyNotTheTemplate) {
    engine::GameObject& rowTemplate = templateOf<GameNewsEconomyItem>();
    // The copy is placed beside the template under the same parent, so both are live while the
    // view writes.
    engine::GameObject& copy = engine::cloneRow(rowTemplate, *rowTemplate.parent());
    copy.getComponent<GameNewsEconomyItem>()->UpdateUI(
        {"Sprites/drawable-xxxhdpi/leader_oman", " Oman", "Sprites/drawable-xxxhdpi/icon_war", " Oman bought"});
    EXPECT_EQ(spriteAt(copy, "0/0/0"), "Sprites/drawable-xxxhdpi/leader_oman");
    EXPECT_EQ(textAt(copy, "0/0/1"), " Oman");
    EXPECT_EQ(spriteAt(copy, "0/1/0"), "Sprites/drawable-xxxhdpi/icon_war");
    EXPECT_EQ(textAt(copy, "0/2/0"), " Oman bought");
    // If the copied view still pointed at the template's elements, " Oman" would turn up here.
    // Empty texts and an empty picture show that the copy has its own references.
    for (const char* path : {"0/0/1", "0/2/0"}) EXPECT_EQ(textAt(rowTemplate, path), "") << path;
    EXPECT_EQ(spriteAt(rowTemplate, "0/0/0"), "");
}

}  // namespace
