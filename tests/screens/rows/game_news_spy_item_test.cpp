// The spy news row shows the mission's picture and its name and outcome as they arrive.
#include "screens/rows/game_news_spy_item.h"

#include "engine/ui/row_clone.h"
#include "row_fill_fixture.h"

namespace {

// Runs the same record through both reader states, with a fresh copy of the row for each so that
// no label is left over from the pass before.
TEST_F(RowFillTest, SpyNewsRowShowsTheMissionWithTheReaderOnAndOff) {
    const GameNewsSpyData record(31, "Sprites/drawable-xxxhdpi/icon_spy", " Steal technology - success");
    for (const RowFill& how : {kReaderOff, kReaderOn}) {
        SCOPED_TRACE(how.accessible ? "screen reader on" : "screen reader off");
        engine::GameObject& row = copyOf<GameNewsSpyItem>();
        fillGameNewsSpyRow(row, record, how);
        EXPECT_EQ(spriteAt(row, "0/0/0"), record.ImgSM);
        EXPECT_EQ(textAt(row, "0/1/0"), record.TxtSpyMission);
        // The line itself stays without a spoken label even with the reader on; its text is given
        // to the arrow instead, as checked below.
        EXPECT_EQ(spokenAt(row, "0/1/0"), "");
        // The arrow is shown in both states. Only its spoken label depends on the reader.
        EXPECT_TRUE(shownAt(row, "0/2/0"));
        // The arrow has no caption: with the reader on it reads the row's line.
        EXPECT_EQ(spokenAt(row, "0/2/0"), how.accessible ? record.TxtSpyMission : "");
    }
}

TEST_F(RowFillTest, SpyNewsViewCopiesTheRecord) {
    engine::GameObject& row = templateOf<GameNewsSpyItem>();
    auto& view = *row.getComponent<GameNewsSpyItem>();
    // The view keeps the number 9 in its own field, while the picture and the line go straight to
    // the row's elements.
    view.UpdateUI({9, "Sprites/drawable-xxxhdpi/icon_war", " mission"});
    EXPECT_EQ(view.spyID, 9);
    EXPECT_EQ(spriteAt(row, "0/0/0"), "Sprites/drawable-xxxhdpi/icon_war");
    EXPECT_EQ(textAt(row, "0/1/0"), " mission");
}

TEST_F(RowFillTest, SpyNewsViewOfACopyShowsTheRecordInTheCopy) {
    engine::GameObject& rowTemplate = templateOf<GameNewsSpyItem>();
    // Cloned before the view is used, so the references inside the copied view must already lead
    // to the copy's elements.
    engine::GameObject& copy = engine::cloneRow(rowTemplate, *rowTemplate.parent());
    auto& view = *copy.getComponent<GameNewsSpyItem>();
    view.UpdateUI({4, "Sprites/drawable-xxxhdpi/icon_war", " copied"});
    EXPECT_EQ(textAt(copy, "0/1/0"), " copied");
    EXPECT_EQ(spriteAt(copy, "0/0/0"), "Sprites/drawable-xxxhdpi/icon_war");
    // " copied" appearing here would mean that the view of the copy had written into the template,
    // and later copies would start out with that text.
    EXPECT_EQ(textAt(rowTemplate, "0/1/0"), "") << "the template keeps its own text";
    EXPECT_EQ(spriteAt(rowTemplate, "0/0/0"), "");
}

}  // namespace
