// The hot-seat message row: the sender's portrait and name, the message, and the reply button.
#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "game_row_fixture.h"
#include "screens/rows/game_messages_row.h"

namespace {

// Parameterised by the screen reader setting, although the expected texts carry no labels in
// either run.
class GameMessagesRow : public GameRowTest, public ::testing::WithParamInterface<bool> {};

// A sender whose country holds no seat.
const GameMessagesData kRecord{0, "Sprites/drawable-xxxhdpi/leader_iran", " COUNTYID3", " GAMEUPDATE10 COUNTYID5"};

TEST_P(GameMessagesRow, ShowsSenderAndMessage) {
    engine::GameObject& row = copyOf<GameMessagesItem>();
    fillGameMessagesRow(row, kRecord, {.accessible = GetParam()});
    EXPECT_EQ(sprite(row, "0/0/0"), "Sprites/drawable-xxxhdpi/leader_iran");
    expectTexts(row,
                {
                    {"0/0/1", " COUNTYID3", std::nullopt},
                    {"1/0/1", " GAMEUPDATE10 COUNTYID5", std::nullopt},
                },
                GetParam());
}

INSTANTIATE_TEST_SUITE_P(ScreenReader, GameMessagesRow, ::testing::Values(false, true));

// Follows the seat from the record through the view to the button's handler, as a screen would
// wire it.
TEST_F(GameRowTest, GameMessagesReplyHandsTheSeatTheScreenWires) {
    engine::GameObject& row = copyOf<GameMessagesItem>();
    fillGameMessagesRow(row, kRecord, {});
    auto& view = *row.getComponent<GameMessagesItem>();
    // Must precede the wiring below, which reads the view's countryID to hand it to the button.
    view.UpdateUI(kRecord);
    // Starts at -1 because 0 is the expected seat; starting at 0 would hide a handler that never
    // ran.
    int handed = -1;
    auto* reply = row.childAtPath(kGameMessagesReply)->getComponent<engine::Button>();
    reply->onClick([&](int seat) { handed = seat; }, view.countryID);
    EXPECT_TRUE(reply->click());
    EXPECT_EQ(handed, 0);
}

}  // namespace
