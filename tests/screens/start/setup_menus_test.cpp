// What the custom-game, difficulty and scenario menus store, and where they go back to.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "screens/start/sandbox_options.h"
#include "screens/start/scenario_data.h"
#include "screens/start/setup_choices.h"
#include "state/codes/kind_of_game.h"
#include "state/server_requests.h"
#include "state/state_fixture.h"

namespace {

using SetupMenus = StateFixture;

// Needs row 0 to exist, so tests call addSandBoxInformation before reading it. Setting customN is
// at entry N - 1, and the scenario is at entry 15.
const auto& storedSettings(SaveManager& saves) { return saves.game().tblSandbox.at(0)->sandData; }

// A BudgetShare setting turns the row number into a percentage, 7 into 35 and 10 into 50, while an
// AsPassed setting keeps the number, so 6 stays 6. Either way the whole set of settings is
// written, not just the changed one.
TEST_F(SetupMenus, EachChoiceStoresItsValueAndTheWholeSet) {
    struct Case {
        const char* what;
        SandboxSetting setting;
        int passed;
        std::size_t entry;  // custom1 is entry 0
        int expected;
    };
    const std::vector<Case> cases{
        {"defence 35%",
         {&Zimo_Handler::custom2, SandboxStore::BudgetShare, SandboxReturn::SinglePlayerSetup},
         7,
         1,
         35},
        {"espionage 50%",
         {&Zimo_Handler::custom6, SandboxStore::BudgetShare, SandboxReturn::SinglePlayerSetup},
         10,
         5,
         50},
        {"aggressiveness", {&Zimo_Handler::custom1, SandboxStore::AsPassed, SandboxReturn::ByKindOfGame}, 6, 0, 6},
        {"money for the player",
         {&Zimo_Handler::custom7, SandboxStore::AsPassed, SandboxReturn::SinglePlayerSetup},
         1,
         6,
         1},
        {"money none clears",
         {&Zimo_Handler::custom7, SandboxStore::AsPassed, SandboxReturn::SinglePlayerSetup},
         0,
         6,
         0},
        {"weapons removed", {&Zimo_Handler::custom8, SandboxStore::AsPassed, SandboxReturn::ByKindOfGame}, 2, 7, 2},
        {"united nations kept", {&Zimo_Handler::custom9, SandboxStore::AsPassed, SandboxReturn::ByKindOfGame}, 1, 8, 1},
    };
    // Creates the row once; the stores in the loop then update it.
    handler.addSandBoxInformation();
    for (const Case& c : cases) {
        // Starting from 2 gives the case that passes 0 something to clear. Without it, a store
        // that ignored 0 would pass unnoticed.
        handler.custom7 = 2;
        // No case changes custom12, so its 4 at entry 11 shows whether the other settings survive
        // the store.
        handler.custom12 = 4;
        // Handler and stored row must agree before the choice, so that any difference afterwards
        // comes from the choice itself.
        handler.updateSandBoxInformation();
        storeSandboxChoice(handler, c.setting, c.passed);
        EXPECT_EQ(handler.*c.setting.field, c.expected) << c.what;
        EXPECT_EQ(storedSettings(saves)[c.entry], c.expected) << c.what;
        EXPECT_EQ(storedSettings(saves)[11], 4) << c.what;  // the others stored as they were
        // Looks at the document from fileDocument() as well, so a store that reaches only
        // saves.game() fails here.
        EXPECT_EQ(fileDocument().gameState.tblSandbox.at(0)->sandData[c.entry], c.expected) << c.what;
    }
}

// For a budget share, zero and negative rows are ignored, whereas an AsPassed setting stores 0 as
// a real value.
TEST_F(SetupMenus, ABudgetRowOfZeroOrLessStoresNothing) {
    const SandboxSetting defence{&Zimo_Handler::custom2, SandboxStore::BudgetShare, SandboxReturn::SinglePlayerSetup};
    handler.custom2 = 20;
    handler.addSandBoxInformation();
    // A store writes every setting, so if row 0 or -2 caused one, entry 2 would turn from 0 into
    // 99. This catches a store even where custom2 itself kept its 20.
    handler.custom3 = 99;  // changed, not stored
    storeSandboxChoice(handler, defence, 0);
    storeSandboxChoice(handler, defence, -2);
    EXPECT_EQ(handler.custom2, 20);
    EXPECT_EQ(storedSettings(saves)[2], 0);
}

TEST_F(SetupMenus, MenusGoBackByTheKindOfGameTheyServe) {
    // An empty expected value means that the menu has no screen to go back to.
    struct Case {
        int kind;
        SandboxReturn back;
        std::optional<ScreenId> expected;
    };
    // SinglePlayerSetup ignores the kind of game, even an online one. ByKindOfGame knows only the
    // single-player and online kinds; a hot-seat game and the unset kind 0 give no screen.
    const std::vector<Case> cases{
        {KindOfGame::SinglePlayer, SandboxReturn::SinglePlayerSetup, ScreenId::showGameStartNewSinglePlayer},
        {KindOfGame::Online, SandboxReturn::SinglePlayerSetup, ScreenId::showGameStartNewSinglePlayer},
        {KindOfGame::SinglePlayer, SandboxReturn::ByKindOfGame, ScreenId::showGameStartNewSinglePlayer},
        {KindOfGame::Online, SandboxReturn::ByKindOfGame, ScreenId::showGameMultiplayerOnlineCreateWorld},
        {KindOfGame::HotSeat, SandboxReturn::ByKindOfGame, std::nullopt},
        {0, SandboxReturn::ByKindOfGame, std::nullopt},
    };
    for (const Case& c : cases) {
        handler.typeOfGamePlaying = c.kind;
        EXPECT_EQ(sandboxMenuReturn(handler, c.back), c.expected) << c.kind;
    }
}

TEST_F(SetupMenus, DifficultyIsStoredAsGivenAndGoesBackToItsSetup) {
    handler.typeOfGamePlaying = KindOfGame::SinglePlayer;
    EXPECT_EQ(chooseDifficulty(handler, 2), ScreenId::showGameStartNewSinglePlayer);
    EXPECT_EQ(handler.selectedDifficultyDone, 2);
    handler.typeOfGamePlaying = KindOfGame::HotSeat;
    // 42 is no row of the menu; it shows that the number is stored without a range check. The
    // hot-seat game has a way back here, unlike in sandboxMenuReturn.
    EXPECT_EQ(chooseDifficulty(handler, 42), ScreenId::showGameStartNewMultiplayer);
    EXPECT_EQ(handler.selectedDifficultyDone, 42);
}

TEST_F(SetupMenus, ScenarioBackGoesToTheSetupOfTheKindOfGame) {
    struct Case {
        int kind;
        int searchOption;
        ScreenId expected;
    };
    // The search option counts only in an online game, where it leads to the lobby instead of the
    // world's creation; the hot-seat case sets it to show that it changes nothing there. Kind 0
    // falls back to the single-player setup.
    const std::vector<Case> cases{
        {KindOfGame::SinglePlayer, 0, ScreenId::showGameStartNewSinglePlayer},
        {0, 0, ScreenId::showGameStartNewSinglePlayer},
        {KindOfGame::HotSeat, kSearchByScenario, ScreenId::showGameStartNewMultiplayer},
        {KindOfGame::Online, 0, ScreenId::showGameMultiplayerOnlineCreateWorld},
        {KindOfGame::Online, kSearchByScenario, ScreenId::showGameMultiplayerOnlineWorldsLobby},
    };
    for (const Case& c : cases) {
        handler.typeOfGamePlaying = c.kind;
        handler.searchOption = c.searchOption;
        EXPECT_EQ(scenarioSetupOf(handler), c.expected) << c.kind << " " << c.searchOption;
    }
}

TEST_F(SetupMenus, AScenarioIsStoredWithTheSettings) {
    handler.typeOfGamePlaying = KindOfGame::SinglePlayer;
    // The row must exist before the choice, because the scenario is stored in it along with the
    // settings.
    handler.addSandBoxInformation();
    EXPECT_EQ(chooseScenario(handler, kNoScenario), ScreenId::showGameStartNewSinglePlayer);
    EXPECT_EQ(handler.gameScenario, kNoScenario);
    EXPECT_EQ(storedSettings(saves)[15], kNoScenario);
    // The custom scenario opens its editor, and comes back with the stored settings.
    EXPECT_EQ(chooseScenario(handler, kCustomScenario), ScreenId::showGameCustomScenarioMain);
    // Wiped in the handler only, so the value read back can come from nowhere but the stored row.
    handler.gameScenario = 0;
    handler.getSandboxInformation();
    EXPECT_EQ(handler.gameScenario, kCustomScenario);
}

TEST_F(SetupMenus, AnOnlineWorldKeepsNoCustomScenarioButStillOpensTheEditor) {
    handler.typeOfGamePlaying = KindOfGame::Online;
    // An earlier scenario is set so that the change to kNoScenario can be seen. The screen
    // returned still follows the scenario that was passed, not the one kept.
    handler.gameScenario = 7;
    EXPECT_EQ(chooseScenario(handler, kCustomScenario), ScreenId::showGameCustomScenarioMain);
    EXPECT_EQ(handler.gameScenario, kNoScenario);
}

TEST_F(SetupMenus, TheCustomScenarioStartsEmptyUnlessItWasSavedOrLoaded) {
    handler.typeOfGamePlaying = KindOfGame::SinglePlayer;
    handler.alliancesNumber = 2;
    handler.a3Selected17 = 5;
    // Any saved or loaded custom scenario is marked by this field. With 1 the choice keeps the 2
    // alliances and the slot's 5; with 0 the same choice empties both.
    handler.customScenarioSet = 1;
    chooseScenario(handler, kCustomScenario);
    EXPECT_EQ(handler.alliancesNumber, 2);
    EXPECT_EQ(handler.a3Selected17, 5);
    handler.customScenarioSet = 0;
    chooseScenario(handler, kCustomScenario);
    EXPECT_EQ(handler.alliancesNumber, 0);
    EXPECT_EQ(handler.a3Selected17, 0);
}

TEST_F(SetupMenus, TheSearchByScenarioSendsTheSearchAndChoosesNothing) {
    // The handler holds only a pointer to this local object, so it must not make requests after
    // the test body ends.
    RecordingServerRequests server;
    handler.server = &server;
    handler.typeOfGamePlaying = KindOfGame::Online;
    handler.searchOption = kSearchByScenario;
    // Both start values differ from their defaults on purpose: the 5 must be set back to 0 by a
    // new search, and the scenario 3 below must stay.
    handler.worldSearchStatus = 5;
    handler.gameScenario = 3;
    // No screen is returned, as the player stays in the search. The chosen number goes to
    // searchScenario instead of gameScenario.
    EXPECT_EQ(chooseScenario(handler, kCustomScenario), std::nullopt);
    EXPECT_EQ(handler.searchScenario, kCustomScenario);
    EXPECT_EQ(handler.worldSearchStatus, 0);
    EXPECT_TRUE(handler.updateSearchByScenarioScreen);
    EXPECT_EQ(handler.gameScenario, 3);  // a search chooses nothing
    // Comparing the whole log proves that exactly one request was sent.
    EXPECT_EQ(server.asked, std::vector<std::string>{"searchWorld"});
}

TEST_F(SetupMenus, TheScenarioResetEmptiesEveryAllianceAndGroupAndNothingElse) {
    // The tables list pointers to handler members, so these loops reach every slot of each
    // alliance and group. All are filled with non-zero values, so a field the reset skips shows up
    // below.
    for (const ScenarioAlliance& a : scenarioAlliances()) {
        handler.*a.type = 1;
        handler.*a.members = 3;
        handler.*a.name = "North";
        // Two marks only, so the length of 18 checked later can't come from zeroing this array in
        // place.
        handler.*a.marks = IntArray{1, 2};
        for (auto slot : a.slots) handler.*slot = 4;
    }
    for (const ScenarioRelationGroup& g : scenarioRelationGroups()) {
        handler.*g.type = 5;
        handler.*g.target = 6;
        handler.*g.members = 2;
        handler.*g.text = "group";
        handler.*g.marks = IntArray{3};
        for (auto slot : g.slots) handler.*slot = 7;
    }
    handler.alliancesNumber = 5;
    handler.allianceSetup = 2;
    handler.typeFlagSelect = 3;
    handler.relationsNumber = 10;
    handler.relationsSetup = 4;
    handler.relationsRedirectInformation = 1;
    handler.redirectInformation = 2;
    handler.customScenarioChange = 1;
    handler.customScenarioSet = 1;
    handler.selectedCustomScenario = 6;
    handler.gameScenario = 100;
    const std::vector<std::string> shownMembers{"Egypt", "Iran"};
    handler.allianceCountries1 = shownMembers;

    // Kept from before the reset, so that sameArrayAs can tell a replaced array from one that was
    // merely cleared.
    const IntArray oldMarks = handler.selectedCountriesAlliance1;
    customScenarioReset(handler);
    for (const ScenarioAlliance& a : scenarioAlliances()) {
        EXPECT_EQ(handler.*a.type, 0);
        EXPECT_EQ(handler.*a.members, 0);
        EXPECT_EQ(handler.*a.name, "");
        // The brackets are needed because a member call binds tighter than the pointer-to-member
        // operator.
        EXPECT_EQ((handler.*a.marks).size(), 18u);
        for (int mark : handler.*a.marks) EXPECT_EQ(mark, 0);
        for (auto slot : a.slots) EXPECT_EQ(handler.*slot, 0);
    }
    for (const ScenarioRelationGroup& g : scenarioRelationGroups()) {
        EXPECT_EQ(handler.*g.type, 0);
        EXPECT_EQ(handler.*g.target, 0);
        EXPECT_EQ(handler.*g.members, 0);
        EXPECT_EQ(handler.*g.text, "");
        EXPECT_EQ((handler.*g.marks).size(), 18u);
        for (auto slot : g.slots) EXPECT_EQ(handler.*slot, 0);
    }
    EXPECT_FALSE(handler.selectedCountriesAlliance1.sameArrayAs(oldMarks));  // a new array
    EXPECT_EQ(handler.alliancesNumber, 0);
    EXPECT_EQ(handler.allianceSetup, 0);
    EXPECT_EQ(handler.typeFlagSelect, 0);
    EXPECT_EQ(handler.relationsNumber, 0);
    EXPECT_EQ(handler.relationsSetup, 0);
    EXPECT_EQ(handler.relationsRedirectInformation, 0);
    // Left as they were.
    EXPECT_EQ(handler.redirectInformation, 2);
    EXPECT_EQ(handler.customScenarioChange, 1);
    EXPECT_EQ(handler.customScenarioSet, 1);
    EXPECT_EQ(handler.selectedCustomScenario, 6);
    EXPECT_EQ(handler.gameScenario, 100);
    EXPECT_EQ(handler.allianceCountries1, shownMembers);
}

}  // namespace
