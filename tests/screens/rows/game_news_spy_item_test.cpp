// The spy news row shows the mission's picture and its name and outcome as they arrive.
#include "screens/rows/game_news_spy_item.h"

#include "row_fill_fixture.h"

namespace {

TEST_F(RowFillTest, SpyNewsRowShowsTheMissionWithTheReaderOnAndOff) {
    const GameNewsSpyData record(31, "Sprites/drawable-xxxhdpi/icon_spy", " Steal technology - success");
    for (const RowFill& how : {kReaderOff, kReaderOn}) {
        engine::GameObject& row = copyOf<GameNewsSpyItem>();
        fillGameNewsSpyRow(row, record, how);
        EXPECT_EQ(spriteAt(row, "0/0/0"), record.ImgSM);
        EXPECT_EQ(textAt(row, "0/1/0"), record.TxtSpyMission);
        EXPECT_EQ(spokenAt(row, "0/1/0"), "");
        EXPECT_TRUE(shownAt(row, "0/2/0"));
    }
}

TEST_F(RowFillTest, SpyNewsViewCopiesTheRecord) {
    engine::GameObject& row = templateOf<GameNewsSpyItem>();
    auto& view = *row.getComponent<GameNewsSpyItem>();
    view.UpdateUI({9, "Sprites/drawable-xxxhdpi/icon_war", " mission"});
    EXPECT_EQ(view.spyID, 9);
    EXPECT_EQ(spriteAt(row, "0/0/0"), "Sprites/drawable-xxxhdpi/icon_war");
    EXPECT_EQ(textAt(row, "0/1/0"), " mission");
}

}  // namespace
