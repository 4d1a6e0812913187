// The new single-player setup and its menus, driven as a player would: every text shows its key's
// name.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "screens/popups/pop_error_show.h"
#include "screens/start/show_game_start_new_single_player.h"
#include "state/countries.h"
#include "state/save_manager.h"
#include "state/server_requests.h"
#include "state/zimo_handler.h"
#include "support/game_driver.h"

namespace {

using engine::testing::GameDriver;

// Prefix of every path into the setup screen. The slash is part of it, so a child's name is
// appended directly; where that name is a literal or another char pointer, kSetup is wrapped in
// std::string first, as two pointers can't be added.
constexpr const char* kSetup = "showGameStartNewSinglePlayer/";

std::string setupText(GameDriver& game, const std::string& name) { return game.textOf(kSetup + name); }

// Starts a game for each test and leaves only the single-player setup shown. Tests then act by
// pressing buttons by their object path or by writing handler fields directly, and check the
// texts, the handler and the list of shown screens. A field written directly reaches the texts
// only after the setup refreshes, which is why several tests call openSetup again.
class SinglePlayerSetup : public ::testing::Test {
protected:
    void SetUp() override {
        game.start(GameDriver::Texts::KeyNames);
        openSetup();
    }

    // Shows the setup alone, as the single-player entry opens it.
    void openSetup() {
        // The setup itself may be among the shown screens, so it is switched off too; switching it
        // on below is then a real change from inactive to active.
        for (ScreenId id : game.shownScreens()) game.screenObject(id).setActive(false);
        // Set before the activation, so that the request to refresh is already there when the
        // screen comes up.
        game.handler().showGameStartNewSinglePlayerReloadOnce = true;
        game.screenObject(ScreenId::showGameStartNewSinglePlayer).setActive(true);
        game.runFrames(1);
    }

    // ASSERT_TRUE needs a void function and leaves only this helper. After a failed press the
    // calling test still runs on, so callers assert the screen they expect before relying on it.
    void press(const std::string& button) { ASSERT_TRUE(game.pressButton(button)) << button; }

    // Needs the setup to be shown and a single-player game: the same menu goes back to another
    // setup in a hot-seat game, and the last assertion would fail. In these tests 2 is the normal
    // difficulty and 7 the custom game.
    void chooseDifficulty(int n) {
        press(std::string(kSetup) + "loadMenuSelectDifficulty");
        ASSERT_TRUE(game.shows(ScreenId::menuSelectDifficulty));
        press("menuSelectDifficulty/selectedDifficulty" + std::to_string(n));
        ASSERT_TRUE(game.shows(ScreenId::showGameStartNewSinglePlayer));
    }

    // The difficulty, the scenario and the custom-game settings.
    std::vector<int> choices() {
        // customSettings() gives pointers to members, so a setting added to that list is compared
        // as well without a change here.
        std::vector<int> values{game.handler().selectedDifficultyDone, game.handler().gameScenario};
        for (auto setting : Zimo_Handler::customSettings()) values.push_back(game.handler().*setting);
        return values;
    }

    // Compares the whole list, so it also fails when a second screen has stayed open;
    // game.shows(id) asks only about the one screen.
    bool showsOnly(ScreenId id) { return game.shownScreens() == std::vector<ScreenId>{id}; }

    // GoogleTest builds a new fixture object for each test, so handler changes made through this
    // driver don't carry over to the next one.
    GameDriver game;
};

TEST_F(SinglePlayerSetup, ShowsNothingChosenAndTheWaitingSound) {
    EXPECT_EQ(game.textOf("showGameStartNewSinglePlayer/settings_top_txt"), "game_settings");
    EXPECT_EQ(setupText(game, "subTitleTop"), "sandbox_2");
    EXPECT_EQ(setupText(game, "startSinglePlayerGame_txt"), "start_game");
    // 1 is the single-player kind of game. The menus read this field to decide which setup they go
    // back to.
    EXPECT_EQ(game.handler().typeOfGamePlaying, 1);
    EXPECT_EQ(game.handler().selectScreenForCountryID, 1);
    EXPECT_EQ(game.soundsPlayed().back(), "waitsound14");
    openSetup();  // shown again, now with the choices of the first showing cleared
    EXPECT_EQ(setupText(game, "select_country_txt"), "MULTIPL47");
    EXPECT_EQ(setupText(game, "select_difficulty_txt"), "choose_difficulty");
    EXPECT_EQ(setupText(game, "scenario_select_txt"), "none");
    // Two keys make up this label. The line break, the space and the brackets come from the code
    // that joins them, not from the texts.
    EXPECT_EQ(setupText(game, "countries_statistics_txt"), "worldmp\r\n (new_update23)");
    EXPECT_FALSE(game.isVisible(std::string(kSetup) + "select_ai_aggressiveness"));
}

TEST_F(SinglePlayerSetup, ChoosingNormalDifficultyKeepsTheCustomRowsHidden) {
    chooseDifficulty(2);
    EXPECT_EQ(game.handler().selectedDifficultyDone, 2);
    EXPECT_EQ(setupText(game, "select_difficulty_txt"), "difficulty_normal");
    // A sample of the custom rows; the economy, technology and diplomacy budgets are not in it.
    // The row's name is streamed so that a failure tells which one was visible.
    for (const char* row : {"select_ai_aggressiveness", "select_budget_defense", "select_budget_spies",
                            "select_unilimited_money", "select_allow_wmd", "select_allow_united_nations"})
        EXPECT_FALSE(game.isVisible(std::string(kSetup) + row)) << row;
}

TEST_F(SinglePlayerSetup, TheChosenCountryShowsWithItsFlag) {
    // The country is written straight to the handler instead of being picked on a screen, so the
    // setup must be shown again for its label and flag to follow.
    game.handler().selectedCountryDone = countries::Syria;
    openSetup();
    EXPECT_EQ(setupText(game, "select_country_txt"), "COUNTYID5");
    EXPECT_TRUE(game.isVisible(std::string(kSetup) + "select_country_flag"));
    // A visible flag could still have no picture, so the sprite's name is checked too. Which flag
    // it is stays unchecked.
    EXPECT_NE(game.spriteOf(std::string(kSetup) + "select_country_flag"), "");
}

TEST_F(SinglePlayerSetup, TheCustomGameShowsItsRowsAndFillsTheRecommendedBudget) {
    chooseDifficulty(7);
    EXPECT_TRUE(game.isVisible(std::string(kSetup) + "select_budget_defense"));
    // No share has been chosen yet, so the label has no percentage. After the aggressiveness is
    // chosen below, the same label begins with 30%.
    EXPECT_EQ(setupText(game, "select_budget_defense_txt"), "sandbox_14 sandbox_6");
    EXPECT_EQ(setupText(game, "unilimited_money_txt"), "money_unlimited_1 - none");
    EXPECT_EQ(setupText(game, "select_allow_wmd_txt"), "GAMEUPDATE1212");
    EXPECT_EQ(setupText(game, "select_allow_united_nations_txt"), "GAMEUPDATE1216 united_nations_1");

    // Choosing the aggressiveness also fills the budget shares: option 3 gives 30 to defence and
    // 15 to spies without their menus being opened.
    press(std::string(kSetup) + "loadMenuSelectAIAggressiveness");
    EXPECT_EQ(game.textOf("menuSelectAIAggressiveness/AIAggressiveness3"), "sandbox_10");
    press("menuSelectAIAggressiveness/selectAIAggressiveness3");
    ASSERT_TRUE(showsOnly(ScreenId::showGameStartNewSinglePlayer));
    EXPECT_EQ(setupText(game, "select_ai_aggressiveness_txt"), "sandbox_10");
    EXPECT_EQ(setupText(game, "select_budget_defense_txt"), "30% sandbox_14 sandbox_6");
    EXPECT_EQ(setupText(game, "select_budget_spies_txt"), "15% sandbox_15 sandbox_6");
    EXPECT_EQ(game.handler().custom5, 15);

    // No refresh is needed here, because the start button works from the handler's fields. Without
    // a country the start would be refused.
    game.handler().selectedCountryDone = countries::Syria;
    press(std::string(kSetup) + "startSinglePlayerGame");
    EXPECT_TRUE(showsOnly(ScreenId::showGameStartNewLoading));
}

// Starts from the recommended shares of aggressiveness 3, which the previous test shows to be
// accepted. Raising defence alone from 30 to 40 adds 10 to the total, and that is enough to have
// the start refused.
TEST_F(SinglePlayerSetup, ABudgetAboveTheWholeIsRefused) {
    chooseDifficulty(7);
    press(std::string(kSetup) + "loadMenuSelectAIAggressiveness");
    press("menuSelectAIAggressiveness/selectAIAggressiveness3");
    game.handler().selectedCountryDone = countries::Syria;

    press(std::string(kSetup) + "loadMenuSelectBudgetDefense");
    // Rows go in steps of five percent: row 8 is 8 * 5 = 40. Label and button carry the same row
    // number.
    EXPECT_EQ(game.textOf("menuSelectBudgetDefense/Budget8"), "40% sandbox_6");
    press("menuSelectBudgetDefense/calcPrecent8");
    ASSERT_TRUE(showsOnly(ScreenId::showGameStartNewSinglePlayer));
    EXPECT_EQ(setupText(game, "select_budget_defense_txt"), "40% sandbox_14 sandbox_6");

    // Counted just before the press, so the equal count afterwards proves that a refused start
    // plays no sound.
    const std::size_t sounds = game.soundsPlayed().size();
    press(std::string(kSetup) + "startSinglePlayerGame");
    EXPECT_TRUE(showsOnly(ScreenId::popErrorShow));
    EXPECT_EQ(game.textOf("popErrorShow/popupText"), "sandbox_16");
    EXPECT_EQ(popErrorShow::redirectToScreen, 11);
    EXPECT_EQ(game.soundsPlayed().size(), sounds);
    // The choices survive the refusal.
    EXPECT_EQ(game.handler().custom2, 40);
    EXPECT_EQ(game.handler().selectedDifficultyDone, 7);
}

TEST_F(SinglePlayerSetup, StartingWithoutACountryIsRefused) {
    // With a difficulty chosen, the country is the choice that is missing when the start is
    // pressed.
    chooseDifficulty(2);
    press(std::string(kSetup) + "startSinglePlayerGame");
    EXPECT_TRUE(showsOnly(ScreenId::popErrorShow));
    EXPECT_EQ(game.textOf("popErrorShow/popupText"), "CHOOSECOUNTY1");
    EXPECT_EQ(popErrorShow::redirectToScreen, 11);
}

TEST_F(SinglePlayerSetup, ShowingClearsTheErrorPopupsCodes) {
    // SetUp has already shown the setup once, so the codes are made non-zero here and only the
    // second showing can clear them.
    popErrorShow::generalErrorShow = 13;
    popErrorShow::redirectToScreen = 11;
    openSetup();
    EXPECT_EQ(popErrorShow::generalErrorShow, 0);
    EXPECT_EQ(popErrorShow::redirectToScreen, 0);
}

TEST_F(SinglePlayerSetup, StartingAGameForgetsACancelledOnlineLoad) {
    Zimo_Handler& h = game.handler();
    // The state an online load leaves when it is given up halfway: two steps still marked as due
    // and three replies already in. Starting a local game must not take any of it up.
    h.createGameStep2 = h.createGameStep3 = true;
    h.checkGameStatus = 2;
    h.createGameStatus = 1;
    h.getGameDataStatus = 1;
    chooseDifficulty(2);
    h.selectedCountryDone = countries::Syria;
    press(std::string(kSetup) + "startSinglePlayerGame");
    ASSERT_TRUE(game.shows(ScreenId::showGameStartNewLoading));
    EXPECT_FALSE(h.createGameStep2 || h.createGameStep3);
    // One sum checks all three statuses, which holds as long as none of them is negative.
    EXPECT_EQ(h.checkGameStatus + h.createGameStatus + h.getGameDataStatus, 0);
    // The log of requests is searched instead of compared, so other requests and their order don't
    // matter here.
    const auto& asked = game.server().asked;
    EXPECT_NE(std::find(asked.begin(), asked.end(), "dropPendingReplies"), asked.end());
}

TEST_F(SinglePlayerSetup, EveryMenuGoesBackWithoutStoring) {
    // The custom game must be chosen first, as the rows that open most of these menus are hidden
    // otherwise.
    chooseDifficulty(7);
    // The button, the screen and the menu's object are given separately because their names don't
    // follow from each other: loadMenuSelectAllowWMD opens menuSelectRemoveWMD.
    struct Case {
        const char* row;
        ScreenId menu;
        const char* menuName;
    };
    const std::vector<Case> cases{
        {"loadMenuSelectDifficulty", ScreenId::menuSelectDifficulty, "menuSelectDifficulty"},
        {"loadMenuSelectScenario", ScreenId::menuSelectScenario, "menuSelectScenario"},
        {"loadMenuSelectAIAggressiveness", ScreenId::menuSelectAIAggressiveness, "menuSelectAIAggressiveness"},
        {"loadMenuSelectBudgetDefense", ScreenId::menuSelectBudgetDefense, "menuSelectBudgetDefense"},
        {"loadMenuSelectBudgetEconomy", ScreenId::menuSelectBudgetEconomy, "menuSelectBudgetEconomy"},
        {"loadMenuSelectBudgetTechnology", ScreenId::menuSelectBudgetTechnology, "menuSelectBudgetTechnology"},
        {"loadMenuSelectBudgetDiplomacy", ScreenId::menuSelectBudgetDiplomacy, "menuSelectBudgetDiplomacy"},
        {"loadMenuSelectBudgetSpy", ScreenId::menuSelectBudgetSpy, "menuSelectBudgetSpy"},
        {"loadMenuSelectUnlimitedMoney", ScreenId::menuSelectUnlimitedMoney, "menuSelectUnlimitedMoney"},
        {"loadMenuSelectAllowWMD", ScreenId::menuSelectRemoveWMD, "menuSelectRemoveWMD"},
        {"loadMenuSelectAllowUnitedNations", ScreenId::menuSelectRemoveUnitedNations, "menuSelectRemoveUnitedNations"},
    };
    for (const Case& c : cases) {
        // Taken anew for each menu and compared after both ways back, so a menu that stores
        // something on leaving fails under its own name.
        const std::vector<int> before = choices();
        press(std::string(kSetup) + c.row);
        ASSERT_TRUE(showsOnly(c.menu)) << c.row;
        press(std::string(c.menuName) + "/ExitIcon");
        EXPECT_TRUE(showsOnly(ScreenId::showGameStartNewSinglePlayer)) << c.menuName;
        // Escape goes back the same way.
        press(std::string(kSetup) + c.row);
        game.press(engine::Key::Escape);
        EXPECT_TRUE(showsOnly(ScreenId::showGameStartNewSinglePlayer)) << c.menuName << " Escape";
        EXPECT_EQ(choices(), before) << c.menuName;
    }
}

TEST_F(SinglePlayerSetup, AMenuStoresTheOtherSettingsAsTheStoredRowHeldThem) {
    chooseDifficulty(7);
    // The stored row still holds 0 for custom3. Opening a menu reads the row back, so 45 is lost
    // before anything is chosen; row 7 then stores 7 * 5 = 35 for defence and leaves custom3 at 0.
    game.handler().custom3 = 45;  // changed without being stored
    press(std::string(kSetup) + "loadMenuSelectBudgetDefense");
    EXPECT_EQ(game.handler().custom3, 0);
    press("menuSelectBudgetDefense/calcPrecent7");
    EXPECT_EQ(game.handler().custom2, 35);
    // Entries count from 0 and settings from 1, so custom2 is entry 1 and custom3 is entry 2.
    const auto& stored = game.context().saves->game().tblSandbox.at(0)->sandData;
    EXPECT_EQ(stored[1], 35);
    EXPECT_EQ(stored[2], 0);
}

TEST_F(SinglePlayerSetup, BackFromTheScenarioMenuStopsTheSoundButNotFromTheDifficultyMenu) {
    auto& sound = *game.fakes().sound;
    // Whether the sound was stopped by what follows the menu's sound starting.
    auto stopsAfter = [&](const char* opener, const std::string& button) {
        press(std::string(kSetup) + opener);
        sound.play("waitsound14", true);
        // Counted after the sound is started, so a stop made while the menu was opening is not
        // taken for one made by the button.
        const std::size_t from = sound.calls.size();
        press(button);
        // The lambda's parameter is a const reference, and decay strips that to reach the call
        // type's nested Kind. The cast is there because iterators are advanced by a signed
        // distance.
        return std::any_of(sound.calls.begin() + static_cast<std::ptrdiff_t>(from), sound.calls.end(),
                           [](const auto& call) { return call.kind == std::decay_t<decltype(call)>::Kind::Stop; });
    };
    // Every call has to end on the setup, since the next one presses a row there. Choosing a
    // scenario leaves the sound alone; only going back from that menu stops it.
    EXPECT_FALSE(stopsAfter("loadMenuSelectDifficulty", "menuSelectDifficulty/ExitIcon"));
    EXPECT_FALSE(stopsAfter("loadMenuSelectDifficulty", "menuSelectDifficulty/selectedDifficulty3"));
    EXPECT_FALSE(stopsAfter("loadMenuSelectScenario", "menuSelectScenario/selectedScenario0"));
    EXPECT_TRUE(stopsAfter("loadMenuSelectScenario", "menuSelectScenario/ExitIcon"));
}

// Unlike in the menus, the title bar's Back and Escape lead to different screens here, so the
// setup is opened again between the two.
TEST_F(SinglePlayerSetup, TheSetupsBackLeadsToTheEntryAndEscapeToTheStartScreen) {
    press(std::string(kSetup) + "ExitIcon");
    EXPECT_TRUE(showsOnly(ScreenId::showGameStartSinglePlayerScreen));
    openSetup();
    game.press(engine::Key::Escape);
    EXPECT_TRUE(showsOnly(ScreenId::showGameStartScreen));
}

TEST_F(SinglePlayerSetup, TheCustomScenarioOpensItsEditor) {
    press(std::string(kSetup) + "loadMenuSelectScenario");
    EXPECT_EQ(game.textOf("menuSelectScenario/gameScenario100"), "GAMEUPDATE1513");
    // 100 is the custom scenario. Unlike scenario 0, which returns to the setup, it leads on to
    // the editor, yet the number is already stored at that point.
    press("menuSelectScenario/selectedScenario100");
    EXPECT_TRUE(showsOnly(ScreenId::showGameCustomScenarioMain));
    EXPECT_EQ(game.handler().gameScenario, 100);
    // Back on the setup the custom scenario is kept.
    openSetup();
    EXPECT_EQ(game.handler().gameScenario, 100);
    EXPECT_EQ(setupText(game, "scenario_select_txt"), "GAMEUPDATE1532");
}

TEST_F(SinglePlayerSetup, TheHotSeatGameHasNoCustomDifficulty) {
    // Showing the single-player setup sets the kind of game to 1, so 2, the hot-seat kind, is set
    // afterwards and the menu is opened by hand instead of through the setup's row.
    game.handler().typeOfGamePlaying = 2;
    game.handler().menuSelectDifficultyReloadOnce = true;
    game.screenObject(ScreenId::showGameStartNewSinglePlayer).setActive(false);
    game.screenObject(ScreenId::menuSelectDifficulty).setActive(true);
    EXPECT_FALSE(game.isVisible("menuSelectDifficulty/selectedDifficulty7"));
    EXPECT_TRUE(game.isVisible("menuSelectDifficulty/selectedDifficulty8"));
    press("menuSelectDifficulty/selectedDifficulty8");
    EXPECT_TRUE(showsOnly(ScreenId::showGameStartNewMultiplayer));
    // Opened again from the single-player setup, the custom game is offered.
    openSetup();
    // The same menu object hid row 7 a moment ago, so it has to switch the row on again and not
    // merely hide it when needed.
    press(std::string(kSetup) + "loadMenuSelectDifficulty");
    EXPECT_TRUE(game.isVisible("menuSelectDifficulty/selectedDifficulty7"));
}

TEST_F(SinglePlayerSetup, WorldStatisticsNeedEnoughMemory) {
    EXPECT_TRUE(game.isVisible(std::string(kSetup) + "countriesStatistics"));
    // Changed while the setup is already shown; the button's visibility is decided anew when the
    // setup opens again.
    game.fakes().application->memoryMB = 7999;
    openSetup();
    EXPECT_FALSE(game.isVisible(std::string(kSetup) + "countriesStatistics"));
}

}  // namespace
