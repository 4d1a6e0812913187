// The finished-worlds row: the settings, the world's number and option marks, the result, and the
// labels the screen reader reads.
#include "screens/rows/online/game_online_multiplayer_history_item.h"

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "row_fill_fixture.h"
#include "screens/rows/row_pair.h"

namespace {

// A finished world numbered 57 in which only the two option values vary, since the marks and the
// spoken option lines depend on them. The other lines arrive already labelled; the world's number
// is a bare integer that the fill must label itself.
GameOnlineMultiplayerHistoryData historyRecord(int removeWMD, int removeUnitedNations) {
    return {57,
            "sandbox_7: Hard",
            "MULTIPL11: 24h",
            "GAMEUPDATE1314: none",
            "GAMEUPDATE1284: conquest",
            removeWMD,
            removeUnitedNations,
            "MULTIPL214: 8",
            "GAMEUPDATE1396",
            "MULTIPL137: 120",
            "Sprites/drawable-xxxhdpi/icon_orangedot"};
}

// The two option values of a world and what they should lead to: a mark on the row for each, and
// the wording read after the world's number.
struct HistoryCase {
    const char* name;
    int removeWMD;
    int removeUnitedNations;
    bool wmdMark;
    bool unitedNationsMark;
    const char* optionLines;  // the world number's label after its first line
};

class HistoryRow : public RowFillTest, public ::testing::WithParamInterface<HistoryCase> {};

TEST_P(HistoryRow, ShowsTheWorldAndReadsIt) {
    const HistoryCase& c = GetParam();
    const GameOnlineMultiplayerHistoryData record = historyRecord(c.removeWMD, c.removeUnitedNations);
    // The slots do not follow the order of the record: the total of players is its eighth value
    // but the first line here, and the last turn comes second. The table keeps each path next to
    // its text, so one loop can check both what is shown and what is read.
    const std::vector<std::pair<const char*, std::string>> lines{
        {"0/1/0", record.PlayersTotal},  {"0/2/0", record.WorldLastTurnNum}, {"0/3/0", record.WorldAIAggressiveness},
        {"0/4/0", record.WorldTurnTime}, {"0/5/0", record.WorldScenario},    {"0/6/0", record.WorldWinConditions},
        {"0/8/0", record.WorldStatus}};
    for (const RowFill& how : {kReaderOff, kReaderOn}) {
        engine::GameObject& row = copyOf<GameOnlineMultiplayerHistoryItem>();
        fillGameOnlineMultiplayerHistoryRow(row, record, how);
        for (const auto& [path, text] : lines) {
            EXPECT_EQ(textAt(row, path), text) << path;
            // With the reader on, each line reads exactly what it shows; with it off, the label
            // stays empty.
            EXPECT_EQ(spokenAt(row, path), how.accessible ? text : "") << path;
        }
        // The fill joins its own label and the number 57 into this line, so it is written out here
        // instead of being taken from the record.
        EXPECT_EQ(textAt(row, "0/7/4"), "GAMEUPDATE1307: 57");
        EXPECT_EQ(spriteAt(row, "0/8/1/0"), record.ImgWorldStatus);
        EXPECT_EQ(shownAt(row, "0/7/1"), c.wmdMark);
        EXPECT_EQ(shownAt(row, "0/7/3"), c.unitedNationsMark);
        // The marks are pictures with no text, so the number's label reads the options too. For
        // "Kept" that is the line with 57, a line break, and then one line for each option. The
        // std::string around the option lines is needed because a literal cannot be added to
        // another with a plus sign.
        EXPECT_EQ(spokenAt(row, "0/7/4"), how.accessible ? "GAMEUPDATE1307: 57\r\n" + std::string(c.optionLines) : "");
        EXPECT_EQ(spokenAt(row, "0/0"), how.accessible ? "united_nations_62" : "");
    }
}

// A mark appears for the value 2 only: 0 for the first option and 1 for the second both count as
// kept. The wording follows suit, for example GAMEUPDATE1214 when the first option is kept and
// GAMEUPDATE1215 when it is removed.
INSTANTIATE_TEST_SUITE_P(
    Options, HistoryRow,
    ::testing::Values(
        HistoryCase{"Kept", 0, 1, false, false, "GAMEUPDATE1213 GAMEUPDATE1214\r\nunited_nations_1 GAMEUPDATE1217"},
        HistoryCase{"Removed", 2, 2, true, true, "GAMEUPDATE1213 GAMEUPDATE1215\r\nunited_nations_1 GAMEUPDATE1218"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RowFillTest, HistoryViewCopiesTheRecord) {
    engine::GameObject& row = templateOf<GameOnlineMultiplayerHistoryItem>();
    auto& view = *row.getComponent<GameOnlineMultiplayerHistoryItem>();
    // The option value 2 must be stored as it is, not turned into a yes or no.
    view.UpdateUI(historyRecord(2, 0));
    EXPECT_EQ(view.worldID, 57);
    EXPECT_EQ(view.worldRemoveWMD, 2);
    EXPECT_EQ(textAt(row, "0/8/0"), "GAMEUPDATE1396");
    EXPECT_EQ(textAt(row, "0/2/0"), "MULTIPL137: 120");
}

TEST_F(RowFillTest, HistoryViewOfACopyShowsInTheCopy) {
    // The path is the status line, which this record fills with "GAMEUPDATE1396".
    expectViewOfCopyShowsInCopy<GameOnlineMultiplayerHistoryItem>(historyRecord(2, 0), "0/8/0");
}

// The tap area lies over the row's contents, so its colour has to let them show both during a
// press and after it.
TEST_F(RowFillTest, HistoryTapAreasStayClearAfterAPress) {
    engine::GameObject& row = copyOf<GameOnlineMultiplayerHistoryItem>();
    engine::GameObject& tap = rowElement(row, GameOnlineMultiplayerHistoryTaps::row);
    auto& button = *tap.getComponent<engine::Button>();
    // The colour is checked between press and release, because the release brings back the resting
    // colour.
    button.onPointerDown({});
    EXPECT_LT(tap.getComponent<engine::Image>()->color.a, 0.5f) << "pressed, what is under it still shows";
    button.onPointerUp({});
    // Fully clear again, compared exactly: a tint left behind would stay over the row after the
    // first tap.
    EXPECT_EQ(tap.getComponent<engine::Image>()->color, engine::Color::clear());
}

}  // namespace
