// The open-worlds row: the settings lines, the join button by the world's seats and the player's
// part in it, the option marks, and what the screen reader reads.
#include "screens/rows/online/game_online_multiplayer_world_item.h"

#include "row_fill_fixture.h"

namespace {

// Texts that the record holds only as numbers: difficulty, turn time, scenario and win conditions.
// The last value is the continue status; at 0 the join button follows the seats.
const OnlineWorldNames kNames{"Hard", "24h", "Gulf War", "conquest", 0};

// Only the values that change the row are arguments. World 57 always has 8 seats, so the number
// joined alone decides whether it is full.
GameOnlineMultiplayerWorldData worldRecord(int scenario, int password, int removeWMD, int removeUnitedNations,
                                           int playing, int joined) {
    return {57, 3, 2, scenario, 1, password, removeWMD, removeUnitedNations, playing, 8, joined, 0};
}

// The state of a world's seats and everything the button should make of it: the decision, the
// caption, the colour behind it and whether it can be pressed.
struct JoinCase {
    const char* name;
    int playing;
    int joined;
    int continuePlayStatus;
    WorldJoin join;
    const char* caption;
    engine::Color backing;
    bool works;
};

class WorldJoinButton : public RowFillTest, public ::testing::WithParamInterface<JoinCase> {};

TEST_P(WorldJoinButton, OffersWhatTheWorldAllows) {
    const JoinCase& c = GetParam();
    const GameOnlineMultiplayerWorldData record = worldRecord(1, 0, 0, 0, c.playing, c.joined);
    // A copy is changed because the shared names are constant and the other tests need their
    // status to stay 0.
    OnlineWorldNames names = kNames;
    names.continuePlayStatus = c.continuePlayStatus;
    // The decision is checked apart from the row, so a failure tells whether the rule or its
    // display went wrong.
    EXPECT_EQ(gameOnlineMultiplayerWorldJoin(record, c.continuePlayStatus), c.join);
    engine::GameObject& row = copyOf<GameOnlineMultiplayerWorldItem>();
    fillGameOnlineMultiplayerWorldRow(row, record, kReaderOn, names);
    auto* button = rowElement(row, "0/7/1").getComponent<engine::Button>();
    EXPECT_EQ(button->label()->text(), c.caption);
    EXPECT_EQ(button->interactable(), c.works);
    // The colour has to be the same in three places: the picture behind the button and the
    // button's normal and disabled colours. Otherwise a full world's button, which is disabled,
    // would change colour with its state.
    EXPECT_EQ(rowElement(row, "0/7/0").getComponent<engine::Image>()->color, c.backing);
    EXPECT_EQ(button->normalColor, c.backing);
    EXPECT_EQ(button->disabledColor, c.backing);
    if (c.join == WorldJoin::Full) {
        // A full world reads just the dashes, without the settings that a world with free seats
        // reads out.
        EXPECT_EQ(spokenAt(row, "0/0"), "---");
    }
}

// Green goes with a button that can be pressed and red with a full world.
const engine::Color kGreen = engine::Color::rgb8(1, 103, 53), kRed = engine::Color::rgb8(137, 0, 42);

// With 5 of 8 seats taken the player can join, and with 8 of 8 the world is full. Being in the
// world already outranks that: the same 8 of 8 gives Play. A continue status of 1 gives Play too,
// even when the record does not say that the player takes part.
INSTANTIATE_TEST_SUITE_P(
    Seats, WorldJoinButton,
    ::testing::Values(JoinCase{"FreeSeat", 0, 5, 0, WorldJoin::Join, "GAMEUPDATE1323", kGreen, true},
                      JoinCase{"FullWorld", 0, 8, 0, WorldJoin::Full, "---", kRed, false},
                      JoinCase{"FullWorldThePlayerPlays", 1, 8, 0, WorldJoin::Play, "GAMEUPDATE1326", kGreen, true},
                      JoinCase{"ContinuedWorlds", 0, 8, 1, WorldJoin::Play, "GAMEUPDATE1326", kGreen, true}),
    [](const auto& info) { return std::string(info.param.name); });

// Scenario 4, a password, first option removed (2), second kept (1), and 5 of 8 seats taken. That
// gives two marks shown and the third hidden, and the text is the same with the reader on and off.
TEST_F(RowFillTest, WorldRowShowsItsSettingsAndMarks) {
    for (const RowFill& how : {kReaderOff, kReaderOn}) {
        engine::GameObject& row = copyOf<GameOnlineMultiplayerWorldItem>();
        fillGameOnlineMultiplayerWorldRow(row, worldRecord(4, 1, 2, 1, 0, 5), how, kNames);
        EXPECT_EQ(textAt(row, "0/1/0"), "MULTIPL214: 8");
        EXPECT_EQ(textAt(row, "0/2/0"), "GAMEUPDATE1316: 5");
        EXPECT_EQ(textAt(row, "0/3/0"), "sandbox_7: Hard");
        EXPECT_EQ(textAt(row, "0/4/0"), "MULTIPL11: 24h");
        EXPECT_EQ(textAt(row, "0/5/0"), "GAMEUPDATE1314: Gulf War");
        EXPECT_EQ(textAt(row, "0/6/0"), "GAMEUPDATE1284: conquest");
        EXPECT_EQ(textAt(row, "0/7/7"), "GAMEUPDATE1307: 57");
        EXPECT_TRUE(shownAt(row, "0/7/2"));
        EXPECT_TRUE(shownAt(row, "0/7/4"));
        EXPECT_FALSE(shownAt(row, "0/7/6"));
        // One label reads the whole row. It starts with the button's caption, joined to the
        // world's number without a space, and then gives a line each to the settings, the seats,
        // the password and the two options. The values 1 and 2 end up as different words at the
        // end of the option lines.
        EXPECT_EQ(spokenAt(row, "0/0"),
                  how.accessible
                      ? "GAMEUPDATE1323GAMEUPDATE1307: 57\r\nsandbox_7: Hard\r\nMULTIPL11: 24h\r\n"
                        "GAMEUPDATE1314: Gulf War\r\nGAMEUPDATE1284: conquest\r\nMULTIPL214: 8\r\n"
                        "GAMEUPDATE1316: 5\r\nMULTIPL14 GAMEUPDATE1217\r\nunited_nations_1 GAMEUPDATE1217\r\n"
                        "GAMEUPDATE1213 GAMEUPDATE1215"
                      : "");
    }
}

// Scenario 0 must say "none" even though the names passed in still hold "Gulf War". The password
// and the options are the reverse of the test above, so the marks swap: the first two are hidden
// and the third is shown.
TEST_F(RowFillTest, WorldWithoutScenarioSaysNoneAndHidesItsMarks) {
    engine::GameObject& row = copyOf<GameOnlineMultiplayerWorldItem>();
    fillGameOnlineMultiplayerWorldRow(row, worldRecord(0, 0, 0, 2, 0, 5), kReaderOff, kNames);
    EXPECT_EQ(textAt(row, "0/5/0"), "GAMEUPDATE1314: none");
    EXPECT_FALSE(shownAt(row, "0/7/2"));
    EXPECT_FALSE(shownAt(row, "0/7/4"));
    EXPECT_TRUE(shownAt(row, "0/7/6"));
}

TEST_F(RowFillTest, WorldViewCopiesAllTwelveValues) {
    engine::GameObject& row = templateOf<GameOnlineMultiplayerWorldItem>();
    auto& view = *row.getComponent<GameOnlineMultiplayerWorldItem>();
    // Each value equals its position in the record, so a failing check names the value that was
    // copied instead: the scenario must read 4, the joined count 11.
    view.UpdateUI({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12});
    EXPECT_EQ(view.worldID, 1);
    EXPECT_EQ(view.worldScenario, 4);
    EXPECT_EQ(view.worldRemoveUnitedNations, 8);
    EXPECT_EQ(view.playersJoinedCheck, 11);
    EXPECT_EQ(view.gameStartedCheck, 12);
}

}  // namespace
