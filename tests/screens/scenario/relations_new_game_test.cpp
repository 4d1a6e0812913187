// A scenario's relation groups, built in the editor by its controls, in the game that the
// single-player setup then starts: a typed group sets its members' relation with its target both
// ways; a group whose type was never chosen changes no relation.
#include <gtest/gtest.h>

#include <string>

#include "relations_editor_driver.h"
#include "state/codes/difficulty.h"
#include "state/countries.h"
#include "state/database.h"

namespace {

using relationseditor::Editor;
namespace C = countries;

constexpr const char* kSetup = "showGameStartNewSinglePlayer/";

class RelationsInANewGame : public Editor {
protected:
    int level(int c, int k) {
        return game.context().db->getRelationsDataID(c).at(0)->RelationsCountryData[static_cast<std::size_t>(k)];
    }
};

TEST_F(RelationsInANewGame, TypedGroupsSetTheirRelationsAndUntypedOnesNothing) {
    // The setup: the custom scenario chosen in its menu opens the editor hub.
    showOnly(ScreenId::showGameStartNewSinglePlayer);
    press(std::string(kSetup) + "loadMenuSelectDifficulty");
    press("menuSelectDifficulty/selectedDifficulty" + std::to_string(Difficulty::Impossible));
    press(std::string(kSetup) + "loadMenuSelectScenario");
    press("menuSelectScenario/selectedScenario100");
    ASSERT_TRUE(showsOnly(ScreenId::showGameCustomScenarioMain));

    // The hub opens the relation groups editor.
    showOnly(ScreenId::showGameCustomScenarioRelationsMain);
    chooseNumber(2);
    buildGroup(1, C::Iran, 1, {C::Egypt, C::Jordan});
    buildGroup(2, C::Israel, 0, {C::Lebanon, C::Kuwait});
    press("ExitIcon");
    ASSERT_TRUE(showsOnly(ScreenId::showGameCustomScenarioMain));

    // Back on the setup, a country and the start.
    h().showGameStartNewSinglePlayerReloadOnce = true;
    showOnly(ScreenId::showGameStartNewSinglePlayer);
    h().selectedCountryDone = C::Syria;
    h().updateSandBoxInformation();
    ASSERT_EQ(h().gameScenario, 100);
    press(std::string(kSetup) + "startSinglePlayerGame");
    ASSERT_TRUE(game.runUntil([&] { return game.shows(ScreenId::popEnterGameMessage); }));

    for (int member : {C::Egypt, C::Jordan}) {
        SCOPED_TRACE(member);
        EXPECT_EQ(level(member, C::Iran), 1);
        EXPECT_EQ(level(C::Iran, member), 1);
    }
    // At this difficulty every pair the scenario leaves alone starts at 2 or 3.
    for (int member : {C::Lebanon, C::Kuwait}) {
        SCOPED_TRACE(member);
        EXPECT_GE(level(member, C::Israel), 2);
        EXPECT_LE(level(member, C::Israel), 3);
        EXPECT_EQ(level(member, C::Israel), level(C::Israel, member));
    }
    EXPECT_EQ(level(C::Israel, C::Israel), 100);
}

}  // namespace
