// The spy mission menu: the eighteen missions with their prices, the marks of the missions the
// country can choose (a mission without its mark ignores presses), the help cards while game help
// is on, the price check of a choice and the way back to the spy centre.
#include "screens/spy_un/menu_select_spy_mission.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "screens/popups/pop_error_show.h"
#include "screens/shared/help_cards.h"
#include "spy_screens_game.h"
#include "state/codes/spy_result.h"

namespace {

using namespace spyresults;
using Shown = std::vector<ScreenId>;
namespace M = SpyMission;

// The trailing slash is part of the prefix, so an element name is appended to it directly.
constexpr const char* kMenu = "menuSelectSpyMission/";

// Builds the path of one mission's element: path("activedMission", 9) gives
// "menuSelectSpyMission/activedMission9". The element has to become a std::string first, because
// two char pointers can't be added.
std::string path(const char* element, int mission) { return kMenu + std::string(element) + std::to_string(mission); }

class SpyMissionMenu : public ::testing::Test {
protected:
    SpyGame g;
    // Bound to the handler inside g, so g has to stay declared above it.
    Zimo_Handler& h = g.handler();

    // The country as the spy centre loaded it, rich enough for every mission.
    SpyMissionMenu() {
        // The load comes first and the three values below are then set over it. They change the
        // handler's fields only, not the stored country. 5000 covers the dearest mission (950),
        // and 15 and 3 are enough for the satellite and the UAVs to be marked.
        h.getPlayingCountryData();
        h.MoneyX = 5000;
        h.TechSpaceX = 15;
        h.UAVsX = 3;
    }
    // SpyGame::open hides whatever is shown, this menu included, before showing it, so a second
    // call within a test is a new showing.
    void openMenu() { g.open(ScreenId::menuSelectSpyMission); }
    bool marked(int mission) { return g.game.isVisible(path("activedMission", mission)); }
    // Separate from marked(): that one looks at whether the mark is drawn, this one at whether the
    // icon takes presses.
    bool choosable(int mission) { return g.game.isInteractable(path("selectedMissionIcon", mission)); }
    // Returns whether the press was taken. A taken press can still end in a refusal for money.
    bool choose(int mission) { return g.game.pressButton(path("selectedMissionIcon", mission)); }
};

TEST_F(SpyMissionMenu, EveryMissionShowsItsNameAndPrice) {
    struct Row {
        int mission;
        const char* label;
        const char* price;
    };
    // The labels are text keys, since SpyGame starts the game with every text showing its key's
    // name. They don't all follow the spy_mission pattern, so each row spells its own out.
    const Row rows[] = {
        {1, "spy_mission1", "25"},    {2, "spy_mission2", "10"},    {3, "spy_mission3", "35"},
        {4, "spy_mission4", "75"},    {5, "spy_mission5", "100"},   {6, "spy_mission6", "250"},
        {7, "spy_mission7", "100"},   {8, "spy_mission8", "300"},   {9, "GAMEDETX528", "700"},
        {10, "spy_mission10", "175"}, {11, "spy_mission11", "500"}, {12, "GAMEUPDATE1029", "500"},
        {13, "GAMEDETX194", "50"},    {14, "GAMEDETX673", "100"},   {15, "GAMEDETX674", "1"},
        {16, "GAMEDETX881", "950"},   {17, "GAMEDETX889", "200"},   {18, "new_update11", "50"},
    };
    openMenu();
    EXPECT_EQ(g.game.textOf(std::string(kMenu) + "menuTitle"), "choose_mission");
    for (const Row& r : rows) {
        SCOPED_TRACE(r.mission);
        // For mission 4 the string handed to shown() is "spy_mission4 - $75 million".
        EXPECT_EQ(g.game.textOf(path("selectedMission", r.mission)),
                  shown(std::string(r.label) + " - $" + r.price + " million"));
    }
}

TEST_F(SpyMissionMenu, TheSatelliteAndTheUAVsAreMarkedOnlyWhenTheCountryCanSendThem) {
    struct Case {
        int space, money, uavs;
        bool satellite, reconnaissance;
    };
    // The first row meets both conditions exactly: space 15 and money 100 for the satellite, one
    // UAV and money 1 for the reconnaissance. The others fall short by one value at a time, except
    // the last, where no money rules out both. In {90, 1, 1} a high space level doesn't make up
    // for the missing money.
    const Case cases[] = {
        {15, 100, 1, true, true},  {14, 100, 1, false, true}, {15, 99, 1, false, true},
        {15, 100, 0, true, false}, {90, 1, 1, false, true},   {15, 0, 1, false, false},
    };
    for (const Case c : cases) {
        SCOPED_TRACE(testing::Message() << "space " << c.space << " money " << c.money << " UAVs " << c.uavs);
        h.TechSpaceX = c.space;
        h.MoneyX = c.money;
        h.UAVsX = c.uavs;
        // The case's values are in the handler before the menu is shown again, so no marks carry
        // over from the row before.
        openMenu();
        EXPECT_EQ(marked(M::LaunchSatellite), c.satellite);
        EXPECT_EQ(choosable(M::LaunchSatellite), c.satellite);
        EXPECT_EQ(marked(M::DroneReconnaissance), c.reconnaissance);
        EXPECT_EQ(choosable(M::DroneReconnaissance), c.reconnaissance);
        // Every other mission keeps its mark whatever the country holds; its price is checked on choosing.
        for (int k = M::MilitaryIntelligence; k <= M::CyberAttack; ++k) {
            if (k == M::LaunchSatellite || k == M::DroneReconnaissance) continue;
            EXPECT_TRUE(marked(k)) << k;
            EXPECT_TRUE(choosable(k)) << k;
        }
    }
}

TEST_F(SpyMissionMenu, AnUnmarkedMissionIgnoresPresses) {
    h.TechSpaceX = 14;
    openMenu();
    // The press itself is refused, so neither the screen nor the choice changes and no error
    // pop-up opens.
    EXPECT_FALSE(choose(M::LaunchSatellite));
    EXPECT_EQ(g.game.shownScreens(), Shown{ScreenId::menuSelectSpyMission});
    EXPECT_EQ(h.selectedMission, 0);
}

TEST_F(SpyMissionMenu, AMissionThatCanBePaidForGoesToTheSpyCentre) {
    // Exactly the mission's price, which must be enough; the next test uses 699 to pin the other
    // side of the limit.
    h.MoneyX = 700;
    openMenu();
    ASSERT_TRUE(choose(M::FrameOtherCountry));
    EXPECT_EQ(h.selectedMission, M::FrameOtherCountry);
    EXPECT_EQ(g.game.shownScreens(), Shown{ScreenId::showGameSpyCenter});
}

TEST_F(SpyMissionMenu, AMissionBeyondTheMoneyIsRefusedAndStaysChosen) {
    h.MoneyX = 699;
    openMenu();
    // True here although the mission is refused: the icon is marked and takes the press, and the
    // price is checked afterwards.
    ASSERT_TRUE(choose(M::FrameOtherCountry));
    // The choice is stored in spite of the refusal, so the spy centre still has it when the pop-up
    // returns there.
    EXPECT_EQ(h.selectedMission, M::FrameOtherCountry);
    EXPECT_EQ(g.game.shownScreens(), Shown{ScreenId::popErrorShow});
    // The pop-up has taken message 6 (the money is short) and returns to the spy centre.
    EXPECT_EQ(g.game.textOf("popErrorShow/popupText"), "GAMEDETX82");
    EXPECT_EQ(popErrorShow::redirectToScreen, 4);
}

TEST_F(SpyMissionMenu, ShowingTheMenuClearsThePopUpsCodes) {
    // The codes a refusal for money leaves behind, set by hand.
    popErrorShow::generalErrorShow = 6;
    popErrorShow::redirectToScreen = 4;
    openMenu();
    EXPECT_EQ(popErrorShow::generalErrorShow, 0);
    EXPECT_EQ(popErrorShow::redirectToScreen, 0);
}

TEST_F(SpyMissionMenu, TheFirstShowingOfARunClearsTheChoiceAndTheUAVResults) {
    // Set before the menu has been shown at all in this SpyGame, so the showing below counts as
    // the first.
    h.selectedMission = 7;
    h.UAVResults = 30;
    h.UAVTarget = kTarget;
    openMenu();
    EXPECT_EQ(h.selectedMission, 0);
    EXPECT_EQ(h.UAVResults, 0);
    EXPECT_EQ(h.UAVTarget, 0);
    // Later showings keep them.
    h.selectedMission = 7;
    openMenu();
    EXPECT_EQ(h.selectedMission, 7);
}

TEST_F(SpyMissionMenu, WithGameHelpOnAMissionShowsItsHelpCardFirst) {
    g.game.context().saves->PlayerSettings().gameHelp = true;
    h.MoneyX = 10;  // less than the mission's price: the card's Select doesn't check it
    openMenu();
    ASSERT_TRUE(choose(M::AssassinateLeader));
    EXPECT_EQ(g.game.shownScreens(), Shown{ScreenId::popOptionInformation});
    // The card is told which mission it describes and which screen called it; selectedMission
    // stays untouched until Select is pressed.
    EXPECT_EQ(h.optionInformationType, M::AssassinateLeader);
    EXPECT_EQ(h.optionInformationScreen, HelpCaller::SpyMissions);
    EXPECT_EQ(h.selectedMission, 0) << "the card makes the choice";

    ASSERT_TRUE(g.game.pressButton("popOptionInformation/select_btn_option_information"));
    EXPECT_EQ(h.selectedMission, M::AssassinateLeader);
    EXPECT_EQ(g.game.shownScreens(), Shown{ScreenId::showGameSpyCenter});
}

TEST_F(SpyMissionMenu, TheHelpCardsBackReturnsToTheMenu) {
    g.game.context().saves->PlayerSettings().gameHelp = true;
    openMenu();
    ASSERT_TRUE(choose(M::CyberAttack));
    ASSERT_TRUE(g.game.pressButton("popOptionInformation/ExitIcon"));
    EXPECT_EQ(g.game.shownScreens(), Shown{ScreenId::menuSelectSpyMission});
    // Opening the card stored no choice, so backing out of it has nothing to undo.
    EXPECT_EQ(h.selectedMission, 0);
}

TEST_F(SpyMissionMenu, BackAndEscapeReturnToTheSpyCentreKeepingTheChoice) {
    for (bool escape : {false, true}) {
        SCOPED_TRACE(escape ? "Escape" : "Back");
        openMenu();
        // Set after openMenu(), because the first showing would clear it back to 0.
        h.selectedMission = M::CauseDissension;
        if (escape)
            g.game.press(engine::Key::Escape);
        else
            ASSERT_TRUE(g.game.pressButton(std::string(kMenu) + "ExitIcon"));
        EXPECT_EQ(g.game.shownScreens(), Shown{ScreenId::showGameSpyCenter});
        EXPECT_EQ(h.selectedMission, M::CauseDissension);
    }
}

TEST_F(SpyMissionMenu, WithTheScreenReaderEachMissionSpeaksItsNameOnTheSpyCentre) {
    // Switched on before the menu is shown, so the labels are read from a showing with the reader
    // on.
    g.game.fakes().screenReader->on = true;
    openMenu();
    EXPECT_EQ(g.game.screenReaderLabelOf(std::string(kMenu) + "ExitIcon"), "BACK");
    // The spoken name can differ from the written one: the satellite is spoken as
    // launch_satellite, while its text, checked last, still uses GAMEDETX673.
    EXPECT_EQ(g.game.screenReaderLabelOf(path("selectedMissionIcon", M::LaunchSatellite)),
              shown("launch_satellite GAMEDETX51"));
    EXPECT_EQ(g.game.screenReaderLabelOf(path("selectedMissionIcon", M::MilitaryIntelligence)),
              shown("spy_mission1 GAMEDETX51"));
    EXPECT_EQ(g.game.textOf(path("selectedMission", M::LaunchSatellite)), shown("GAMEDETX673 - $100 million"));
}

}  // namespace
