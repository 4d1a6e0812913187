// The scenario editor driven only through its controls, as a player builds a scenario: from the
// hub into an editor, through its menus, dialog and flag picker and back to it each time, and
// back to the hub, which sums up what was built.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rules/diplomacy.h"
#include "screens/start/scenario_data.h"
#include "state/countries.h"
#include "state/save_manager.h"
#include "state/zimo_handler.h"
#include "support/game_driver.h"
#include "world/map.h"

namespace {

using engine::testing::GameDriver;
using S = ScreenId;
namespace C = countries;

class EditorRoundTrip : public ::testing::Test {
protected:
    EditorRoundTrip() {
        game.start(GameDriver::Texts::KeyNames);
        game.context().saves->PlayerSettings().login = 20;  // a returning player
        customScenarioReset(game.handler());
        // The hub as the scenario menu opens it: its flag set, shown alone; then its first frame.
        for (S shown : game.shownScreens()) game.screenObject(shown).setActive(false);
        game.handler().showGameCustomScenarioMainReloadOnce = true;
        game.screenObject(S::showGameCustomScenarioMain).setActive(true);
        game.runFrames(1);
    }

    // Presses a control and lets the next frame rebuild what it changed; `on` is where the
    // control leads.
    void press(const std::string& control, S on) {
        ASSERT_TRUE(game.pressButton(control)) << control;
        game.runFrames(1);
        ASSERT_EQ(game.shownScreens(), std::vector<S>{on}) << control;
    }
    std::string text(const std::string& name) { return game.textOf(name); }
    // The summary's blank blocks: one line end each.
    static std::string blankBlocks(int count) {
        std::string ends;
        for (int k = 0; k < count; ++k) ends += "\r\n";
        return ends;
    }

    GameDriver game;
};

TEST_F(EditorRoundTrip, AnAllianceBuiltInItsEditorShowsThereAfterEachStepAndThenInTheHub) {
    press("showGameCustomScenarioMain/loadAlliancesMain", S::showGameAllianceMain);
    press("showGameAllianceMain/selectAllianceNumber", S::menuSelectAlliancesNumber);
    press("menuSelectAlliancesNumber/selectoptionText2", S::showGameAllianceMain);
    EXPECT_TRUE(game.isVisible("showGameAllianceMain/alliance2"));
    EXPECT_FALSE(game.isVisible("showGameAllianceMain/alliance3"));

    press("showGameAllianceMain/setAllianceName2", S::popSetAllianceName);
    game.typeInto("popSetAllianceName/InputField_alliance_name", "Gulf");
    press("popSetAllianceName/UpdateData", S::showGameAllianceMain);
    EXPECT_EQ(text("showGameAllianceMain/allianceNameTxt2"), "GAMEUPDATE1521: Gulf");

    press("showGameAllianceMain/setAllianceType2", S::menuSelectAllianceType);
    press("menuSelectAllianceType/makeSelection2", S::showGameAllianceMain);
    for (const int member : {C::Qatar, C::Kuwait}) {
        press("showGameAllianceMain/addCountryToAlliance2", S::showGameAllianceSelectFlags);
        press("showGameAllianceSelectFlags/flagSelection" + std::to_string(member), S::showGameAllianceMain);
    }
    EXPECT_EQ(game.handler().allianceMembers2, 2);

    press("showGameAllianceMain/ExitIcon", S::showGameCustomScenarioMain);
    // Alliance 1 has no members and alliances 3 to 5 are not counted: their blocks are blank.
    EXPECT_EQ(text("showGameCustomScenarioMain/worldStatus1_txt"),
              "GAMEUPDATE1563\r\n\r\n\r\nGAMEUPDATE1521: Gulf - GAMEUPDATE1528: 2\r\nGAMEUPDATE1522: " +
                  Map::selectedAllianceType(2) + "\r\nGAMEUPDATE1528: " + Map::CountryText(C::Kuwait) + ", " +
                  Map::CountryText(C::Qatar) + "\r\n" + blankBlocks(3));
}

TEST_F(EditorRoundTrip, ARelationGroupBuiltInItsEditorShowsThereAfterEachStepAndThenInTheHub) {
    press("showGameCustomScenarioMain/loadRelationsMain", S::showGameCustomScenarioRelationsMain);
    press("showGameCustomScenarioRelationsMain/selectRelationsNumber", S::menuSelectCustomScenarioRelationsNumber);
    press("menuSelectCustomScenarioRelationsNumber/selectoptionText1", S::showGameCustomScenarioRelationsMain);
    EXPECT_TRUE(game.isVisible("showGameCustomScenarioRelationsMain/relations1"));
    EXPECT_FALSE(game.isVisible("showGameCustomScenarioRelationsMain/relations2"));

    press("showGameCustomScenarioRelationsMain/targetCountry1", S::showGameAllianceSelectFlags);
    press("showGameAllianceSelectFlags/flagSelection" + std::to_string(C::Iran),
          S::showGameCustomScenarioRelationsMain);
    EXPECT_EQ(text("showGameCustomScenarioRelationsMain/targetCountry1_txt"), Map::CountryText(C::Iran));

    press("showGameCustomScenarioRelationsMain/setRelationsType1", S::menuSelectCustomScenarioRelationsType);
    press("menuSelectCustomScenarioRelationsType/makeSelection4", S::showGameCustomScenarioRelationsMain);
    press("showGameCustomScenarioRelationsMain/addCountryToRelations1", S::showGameAllianceSelectFlags);
    press("showGameAllianceSelectFlags/flagSelection" + std::to_string(C::Iraq),
          S::showGameCustomScenarioRelationsMain);
    EXPECT_EQ(game.handler().totalCountries1, 1);

    press("showGameCustomScenarioRelationsMain/ExitIcon", S::showGameCustomScenarioMain);
    // Groups 2 to 10 are not counted: their blocks are blank.
    EXPECT_EQ(text("showGameCustomScenarioMain/worldStatus2_txt"),
              "GAMEUPDATE1560\r\n\r\nGAMEUPDATE1559: " + Map::CountryText(C::Iran) +
                  "\r\nGAMEUPDATE1561: " + Map::CountryText(C::Iraq) +
                  "\r\nGAMEUPDATE1562: " + Diplomacy::DiplomacyLevelText(4) + "\r\n" + blankBlocks(9));
}

}  // namespace
