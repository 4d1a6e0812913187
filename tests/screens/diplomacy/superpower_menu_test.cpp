// The superpower relations menu in a running game: a row for each outside power below the highest
// level, one level more for the power chosen (the pending choice used up) and the way back to the
// technology screen; Back to the main screen keeps the choice pending.
#include "screens/diplomacy/menu_select_improve_relations.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "rules/economy/economy.h"
#include "screens/diplomacy/superpower_relations.h"
#include "screens/ingame/in_game_fixture.h"
#include "state/zimo_handler.h"

namespace {

using Shown = std::vector<ScreenId>;
using Levels = std::array<int, 4>;
constexpr const char* kMenu = "menuSelectImproveRelations/";

// Levels follow the order of superpowerRows(): USA, Russia, Europe, China. Tests write the state
// with store, act through the menu and read the result back with stored and pending.
class SuperpowerMenu : public ::testing::Test {
protected:
    ingame::InGame g;
    Zimo_Handler& h = g.handler();

    // Loads the player's country first, so that saving it changes the four levels and the pending
    // choice and leaves the other X fields as they were.
    void store(const Levels& levels, int pending) {
        h.getPlayingCountryData();
        for (std::size_t i = 0; i < levels.size(); ++i) h.*superpowerRows()[i].level = levels[i];
        h.TechInternationalRelationsX = pending;
        h.updatePlayerCountryDataX();
    }
    // Loads the country again before reading, so a level that was raised in the handler but not
    // saved would not be seen here.
    Levels stored() {
        h.getPlayingCountryData();
        Levels levels{};
        for (std::size_t i = 0; i < levels.size(); ++i) levels[i] = h.*superpowerRows()[i].level;
        return levels;
    }
    // Reloads for the same reason: 1 means a choice is still open, 0 that it has been used up.
    int pending() {
        h.getPlayingCountryData();
        return h.TechInternationalRelationsX;
    }
    // May be called more than once in a test; the Back test opens the menu a second time to leave
    // it another way.
    void openMenu() {
        g.show(ScreenId::menuSelectImproveRelations);
        g.game.runFrames(1);
    }
    // Returns the names in the order of superpowerRows(), not by place on the screen, so an
    // expected list has to follow that order.
    std::vector<std::string> visibleRows() {
        std::vector<std::string> rows;
        for (const SuperpowerRow& row : superpowerRows())
            if (g.game.isVisible(std::string(kMenu) + row.rowName)) rows.emplace_back(row.rowName);
        return rows;
    }
};

// Russia at 10 has no row, while Europe at 9 still has one, which puts the limit between those two
// levels.
TEST_F(SuperpowerMenu, ARowForEachPowerBelowTheHighestLevel) {
    store({3, 10, 9, 1}, 1);
    openMenu();
    EXPECT_EQ(g.game.textOf(std::string(kMenu) + "menuTitle"), "GAMEDETX149 ?");
    EXPECT_EQ(visibleRows(),
              (std::vector<std::string>{"RelationsWithUSA", "RelationsWithEurope", "RelationsWithChina"}));
    // The level's wording is taken from Economy, so the test checks that the row shows the text
    // for level 3 without fixing that text itself.
    EXPECT_EQ(g.game.textOf(std::string(kMenu) + "RelationsWithUSAText"),
              "GAMEDETX88 - " + Economy::EconomyTradeLevelText(3));
    EXPECT_EQ(g.game.textOf(std::string(kMenu) + "RelationsWithChinaText"),
              "GAMEDETX101 - " + Economy::EconomyTradeLevelText(1));
}

// The expected levels list all four powers, so a choice that also changed another power would
// fail.
struct ChoiceCase {
    const char* name;
    const char* row;
    Levels after;
};

class Choice : public SuperpowerMenu, public ::testing::WithParamInterface<ChoiceCase> {};

// Starts from 3, 5, 9, 7 with one choice pending. Pressing China's row, for example, must store 3,
// 5, 9, 8, set the pending choice to 0 and leave the menu.
TEST_P(Choice, RaisesThatPowerOnceAndReturnsToTheTechnologyScreen) {
    store({3, 5, 9, 7}, 1);
    openMenu();
    ASSERT_TRUE(g.game.pressButton(std::string(kMenu) + GetParam().row));
    EXPECT_EQ(stored(), GetParam().after);
    EXPECT_EQ(pending(), 0);
    EXPECT_EQ(g.game.shownScreens(), Shown{ScreenId::showGameTechnologyScreen});
    // The choice's sound, then the technology screen's own as it opens.
    const std::vector<std::string>& sounds = g.game.soundsPlayed();
    // Without this check a list with fewer than two sounds would make the unsigned index below
    // wrap around.
    ASSERT_GE(sounds.size(), 2u);
    EXPECT_EQ(sounds[sounds.size() - 2], "nrinternational");
    EXPECT_EQ(sounds.back(), "z_technology");
}

// Europe goes from 9 to 10, the last step a power can take before its row disappears from the
// menu.
INSTANTIATE_TEST_SUITE_P(Powers, Choice,
                         ::testing::Values(ChoiceCase{"USA", "RelationsWithUSA", {4, 5, 9, 7}},
                                           ChoiceCase{"Russia", "RelationsWithRussia", {3, 6, 9, 7}},
                                           ChoiceCase{"EuropeToTheTop", "RelationsWithEurope", {3, 5, 10, 7}},
                                           ChoiceCase{"China", "RelationsWithChina", {3, 5, 9, 8}}),
                         [](const auto& info) { return std::string(info.param.name); });

// Tries the button first and then Escape. The second opening depends on the first way out having
// left the pending choice at 1.
TEST_F(SuperpowerMenu, BackLeadsToTheMainScreenAndKeepsTheChoicePending) {
    store({3, 5, 9, 7}, 1);
    openMenu();
    ASSERT_TRUE(g.game.pressButton(std::string(kMenu) + "ExitIcon"));
    EXPECT_EQ(g.game.shownScreens(), Shown{ScreenId::showGameMainScreen});
    EXPECT_EQ(pending(), 1);
    EXPECT_EQ(stored(), (Levels{3, 5, 9, 7}));

    openMenu();
    g.game.press(engine::Key::Escape);
    EXPECT_EQ(g.game.shownScreens(), Shown{ScreenId::showGameMainScreen});
    EXPECT_EQ(pending(), 1);
}

// With all levels at 10 there is nothing to choose, yet the menu still opens and can be left.
// Merely showing it does not use up the choice.
TEST_F(SuperpowerMenu, WithEveryPowerAtTheTopOnlyTheTitleAndBackRemain) {
    store({10, 10, 10, 10}, 1);
    openMenu();
    EXPECT_TRUE(visibleRows().empty());
    EXPECT_TRUE(g.game.isVisible(std::string(kMenu) + "ExitIcon"));
    EXPECT_EQ(pending(), 1);
}

// Calls the rule directly, without the menu, with a code that belongs to none of the four powers.
// The levels stay as they were but pending drops from 1 to 0, and since both are read after a
// reload, the call must have saved that itself.
TEST_F(SuperpowerMenu, AnotherCodeRaisesNothingButUsesUpTheChoice) {
    store({3, 5, 9, 7}, 1);
    h.getPlayingCountryData();
    improveSuperpowerRelations(h, 54);
    EXPECT_EQ(stored(), (Levels{3, 5, 9, 7}));
    EXPECT_EQ(pending(), 0);
}

}  // namespace
