// The missile quantity menu as a player meets it: the rows shown by the missiles held, their
// labels, a row's number or All's count of missiles going to the war room, Back and Escape.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "screens/warroom/menu_select_quantity_ballistic.h"
#include "state/functions.h"
#include "support/fakes/fake_sound_source.h"
#include "war_room_game.h"

namespace {

using warroom_test::WarRoomGame;

constexpr const char* kMenu = "menuSelectQuantityBallistic/";

// Builds the button's name from the row table's suffix, such as selectedQuantity25 or
// selectedQuantityAll, so the tests follow the table.
std::string rowName(const MissileQuantityRow& r) {
    return kMenu + std::string("selectedQuantity") + std::string(r.suffix);
}

struct HeldCase {
    const char* name;
    int held;
    int largestShown;  // the largest numbered row shown; 0 for none
};

// The counts sit around the edges. Holding 5 shows the row for 5, while 4 shows no numbered row; 7
// still stops at 5; and 250,000 stops at 10,000, the largest row.
const HeldCase kHeld[] = {
    {"None", 0, 0},
    {"Seven", 7, 5},
    {"JustFive", 5, 5},
    {"Four", 4, 0},
    {"SevenFifty", 750, 750},
    {"TenThousand", 10'000, 10'000},
    {"Many", 250'000, 10'000},
};

class MissileRows : public ::testing::TestWithParam<HeldCase> {};

TEST_P(MissileRows, ShowEachNumberUpToTheMissilesHeldAndAll) {
    const HeldCase& c = GetParam();
    WarRoomGame g;
    // Set before the menu opens, so that the rows it shows are worked out from this count.
    g.setForce(PlayerDataSlot::BallisticMissiles, c.held);
    g.openMissileMenu();
    for (const MissileQuantityRow& r : missileQuantityRows()) {
        const bool all = r.quantity == MissileQuantity::All;
        // All is a marker and not an amount, so it is let through before the comparison. It is
        // expected even with no missiles held.
        EXPECT_EQ(g.game.isVisible(rowName(r)), all || r.quantity <= c.largestShown) << r.suffix;
    }
    // All's label carries the full count held, even where the numbered rows stop lower, as with
    // 250,000.
    EXPECT_EQ(g.game.textOf(std::string(kMenu) + "OptionTextAll"),
              "GAMEDETX700 " + Functions::getFormatedAmount(c.held) + " GAMEDETX701");
}

INSTANTIATE_TEST_SUITE_P(ByCount, MissileRows, ::testing::ValuesIn(kHeld),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(MissileMenu, RowsAreTheNineteenNumbersWithTheirLabels) {
    WarRoomGame g;
    // More than the largest row's 10,000, so no row is held back for want of missiles.
    g.setForce(PlayerDataSlot::BallisticMissiles, 20'000);
    g.openMissileMenu();
    EXPECT_EQ(g.game.textOf(std::string(kMenu) + "menuTitle"), "launch_missiles");
    // A set drops duplicates, so its size matches the row count below only if no two rows share a
    // number. All is inserted too and counts as one of them.
    std::set<int> numbers;
    for (const MissileQuantityRow& r : missileQuantityRows()) {
        numbers.insert(r.quantity);
        EXPECT_EQ(g.game.buttonArgument(rowName(r)), r.quantity) << r.suffix;
        // All's label shows the count held and not its own marker value, so it does not fit the
        // check below.
        if (r.quantity == MissileQuantity::All) continue;
        EXPECT_EQ(g.game.textOf(kMenu + std::string("OptionText") + std::string(r.suffix)),
                  "GAMEDETX700 " + Functions::getFormatedAmount(r.quantity) + " GAMEDETX701")
            << r.suffix;
    }
    EXPECT_EQ(numbers.size(), MissileQuantity::kRowCount);
    EXPECT_EQ(missileQuantityRows().back().quantity, MissileQuantity::All);
}

// row is the button to press, and stored is the number the handler must hold afterwards.
struct ChoiceCase {
    const char* name;
    int held;
    const char* row;
    int stored;
};

const ChoiceCase kChoices[] = {
    {"ARow", 7'000, "selectedQuantity25", 25},
    {"TheLargestRow", 10'000, "selectedQuantity10000", 10'000},
    {"AllHeld", 1'234, "selectedQuantityAll", 1'234},
    // Nothing to launch: All stores 0, which Send refuses.
    {"AllOfNone", 0, "selectedQuantityAll", 0},
};

class MissileChoice : public ::testing::TestWithParam<ChoiceCase> {};

TEST_P(MissileChoice, GoesToTheWarRoomWithTheSoundPlayingOn) {
    const ChoiceCase& c = GetParam();
    WarRoomGame g;
    g.setForce(PlayerDataSlot::BallisticMissiles, c.held);
    g.openMissileMenu();
    // A number that no case expects, set after opening because the first showing clears the field.
    // Without it, the 0 expected from All with no missiles could be a leftover and not a stored
    // choice.
    g.handler().selectedQuantity = 99;
    const int stops = g.game.fakes().sound->stops;
    ASSERT_TRUE(g.game.pressButton(kMenu + std::string(c.row)));
    EXPECT_EQ(g.handler().selectedQuantity, c.stored);
    EXPECT_TRUE(g.game.shows(ScreenId::showGameWarRoom));
    EXPECT_FALSE(g.game.shows(ScreenId::menuSelectQuantityBallistic));
    // An unchanged count means the choice itself stopped no sound, unlike leaving with Escape.
    EXPECT_EQ(g.game.fakes().sound->stops, stops);
}

INSTANTIATE_TEST_SUITE_P(Rows, MissileChoice, ::testing::ValuesIn(kChoices),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(MissileMenu, AllStoresTheCountHeldAtTheChoice) {
    WarRoomGame g;
    g.setForce(PlayerDataSlot::BallisticMissiles, 300);
    g.openMissileMenu();
    // The missiles held change while the menu is shown: All takes the count loaded last.
    g.handler().BallisticMissilesX = 280;
    ASSERT_TRUE(g.game.pressButton(std::string(kMenu) + "selectedQuantityAll"));
    // The menu opened with 300 held, so 280 shows that the count is read at the press and not kept
    // from the opening.
    EXPECT_EQ(g.handler().selectedQuantity, 280);
}

TEST(MissileMenu, BackKeepsTheNumberAndEscapeStopsTheSound) {
    WarRoomGame g;
    g.openMissileMenu();
    // Set after opening, since the first showing would reset it to 0.
    g.handler().selectedQuantity = 40;
    int stops = g.game.fakes().sound->stops;
    ASSERT_TRUE(g.game.pressButton(std::string(kMenu) + "ExitIcon"));
    EXPECT_TRUE(g.game.shows(ScreenId::showGameWarRoom));
    EXPECT_EQ(g.handler().selectedQuantity, 40);
    EXPECT_EQ(g.game.fakes().sound->stops, stops);

    // The second showing in the same game must leave the 40 alone; only the first one clears the
    // number.
    g.openMissileMenu();
    // Counted again, so that stops made while reopening are not credited to Escape.
    stops = g.game.fakes().sound->stops;
    g.game.press(engine::Key::Escape);
    g.game.runFrames();
    EXPECT_TRUE(g.game.shows(ScreenId::showGameWarRoom));
    EXPECT_EQ(g.handler().selectedQuantity, 40);
    EXPECT_GT(g.game.fakes().sound->stops, stops);
}

TEST(MissileMenu, TheFirstShowingStartsWithoutANumber) {
    WarRoomGame g;
    // The war room is opened first and the menu separately, so that 75 can be put in place just
    // before the menu's first showing.
    g.openWarRoom(WarRoomWindow::BallisticMissiles);
    g.handler().selectedQuantity = 75;
    g.open(ScreenId::menuSelectQuantityBallistic);
    EXPECT_EQ(g.handler().selectedQuantity, 0);
}

}  // namespace
