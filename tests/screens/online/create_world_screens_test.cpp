// The create-world form, its password pop-up and the pickers that return to it, as a player meets
// them after the online hub's create-world entry; every text shows its key's name. The server's
// answers are written as the create reply writes them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "screens/online/create_world_form.h"
#include "screens/online/show_game_multiplayer_online_create_world.h"
#include "screens/popups/error_messages.h"
#include "screens/popups/pop_error_show.h"
#include "screens/scene/screen_table.h"
#include "state/codes/kind_of_game.h"
#include "state/database.h"
#include "state/screen_number.h"
#include "state/server_requests.h"
#include "state/zimo_handler.h"
#include "support/game_driver.h"

namespace {

using engine::testing::GameDriver;
using Shown = std::vector<ScreenId>;

// Both prefixes end in a slash, so an object's name can be appended to make its full path.
constexpr const char* kForm = "showGameMultiplayerOnlineCreateWorld/";
constexpr const char* kPopup = "popMultiplayerSetWorldPassword/";

// The whole game runs under a driver. Presses go through the real buttons, and the request list
// shows what was sent. No server answers by itself: a test writes the status and the fault into
// the handler and runs a frame, in which the form reads them. The screen shown, its texts and the
// handler's fields are then compared.
class CreateWorldScreens : public ::testing::Test {
protected:
    CreateWorldScreens() {
        // With key names for texts the expected strings are the same in every language and show
        // which key was used.
        game.start(GameDriver::Texts::KeyNames);
        openForm();
    }

    Zimo_Handler& handler() { return game.handler(); }

    // As the hub's create-world entry leaves it: nothing chosen, the form shown with its flag.
    void openForm() {
        // Tests compare the complete list of shown screens, so every screen is switched off first.
        // This also removes an error pop-up left by the previous round when a loop opens the form
        // again.
        for (const ScreenRow& row : screenTable()) game.screenObject(row.id).setActive(false);
        Zimo_Handler& h = handler();
        h.createWorldStatus = 0;
        h.playersPlaying = h.AIPlayersSelect = h.selectedTurnTime = h.selectedWinConditions = 0;
        // customSettings() gives pointers to members, so every custom setting goes back to 0
        // without being listed here.
        for (auto setting : Zimo_Handler::customSettings()) h.*setting = 0;
        h.worldPassword = 0;
        h.enterWorldPassword.clear();
        // The flag is raised before the form becomes active, so that the form's first frame
        // already finds it.
        h.showGameMultiplayerOnlineCreateWorldReloadOnce = true;
        game.screenObject(ScreenId::showGameMultiplayerOnlineCreateWorld).setActive(true);
        game.runFrames(1);
    }

    // A failed ASSERT in a helper ends only that helper, not the test that called it. The button's
    // path is printed to show which press failed.
    void press(const std::string& button) { ASSERT_TRUE(game.pressButton(button)) << button; }
    std::string formText(const std::string& name) { return game.textOf(kForm + name); }
    // Returned by reference, so a test can also empty the list between rounds.
    std::vector<std::string>& asked() { return game.server().asked; }

    // Each row's menu, and the menu's row for the choice.
    void choose(const std::string& row, const std::string& menuRow) {
        // After the row is pressed exactly one screen may be shown, the menu, so the form has to
        // be hidden. After the menu's row is pressed the form has to be back alone.
        press(kForm + row);
        ASSERT_EQ(game.shownScreens().size(), 1u);
        press(menuRow);
        ASSERT_EQ(game.shownScreens(), Shown{ScreenId::showGameMultiplayerOnlineCreateWorld}) << menuRow;
    }
    // Three people, aggressiveness 2, a turn of 3 hours, 5 countries conquered.
    void chooseAll() {
        // The computers are not chosen anywhere here: picking three people also sets them, to 17 -
        // 3 = 14.
        choose("loadMenuHumanSelection", "menuSelectHumanSelection/selectHowManyHumans3");
        choose("loadMenuSelectAIAggressiveness", "menuSelectAIAggressiveness/selectAIAggressiveness2");
        choose("selectTurnTime", "menuSelectMultiplayerTurnTime/selectedTurnTime8");
        choose("selectWinConditions", "menuSelectMultiplayerWinConditions/selectedWinConditions2");
    }

    // The error pop-up is shown with this message and return.
    void expectError(const std::string& message, int returnCode) {
        ASSERT_EQ(game.shownScreens(), Shown{ScreenId::popErrorShow});
        EXPECT_EQ(game.textOf("popErrorShow/popupText"), message);
        // redirectToScreen is static, so it is read without the pop-up's object. It holds the
        // return code that decides where closing the pop-up leads.
        EXPECT_EQ(popErrorShow::redirectToScreen, returnCode);
    }

    // The reply of the create request on the next frame.
    void answer(int status, ReplyUnused reason = ReplyUnused::none) {
        // Call this after the create button is pressed: starting a request sets both fields back
        // to Idle and none, so an answer written earlier would be lost. Both are set before the
        // frame runs, so the form sees them together.
        handler().createWorldStatus = status;
        handler().createWorldUnused = reason;
        game.runFrames(1);
    }

    GameDriver game;
};

// Rows without a choice show only their title, or the title after "select", and the summary is
// empty. openForm() does not set the kind of game, so Online has to come from the form itself.
TEST_F(CreateWorldScreens, TheFormShowsNothingChosenAndMakesTheGameOnline) {
    EXPECT_EQ(formText("settings_top_txt"), "GAMEUPDATE1272 MULTIPL2");
    EXPECT_EQ(formText("subTitleTop"), "sandbox_2");
    EXPECT_EQ(formText("select_human_players_txt"), "MULTIPL8");
    EXPECT_EQ(formText("select_computer_players_txt"), "MULTIPL9");
    EXPECT_EQ(formText("select_ai_aggressiveness_txt"), "sandbox_7");
    EXPECT_EQ(formText("select_turn_time_txt"), "select MULTIPL11");
    EXPECT_EQ(formText("select_win_conditions_txt"), "select GAMEUPDATE1284");
    EXPECT_EQ(formText("select_remove_wmd_txt"), "GAMEUPDATE1212");
    EXPECT_EQ(formText("select_remove_united_nations_txt"), "GAMEUPDATE1216 united_nations_1");
    EXPECT_EQ(formText("select_world_password_txt"), "MULTIPL14");
    EXPECT_EQ(formText("worldSummaryTxt"), "");
    EXPECT_EQ(formText("start_game_txt"), "start_game");
    // The scenario row exists in the form but stays hidden, which is why other tests call its
    // method directly.
    EXPECT_FALSE(game.isVisible(std::string(kForm) + "scenario_select"));
    EXPECT_EQ(handler().typeOfGamePlaying, KindOfGame::Online);
    EXPECT_EQ(handler().showScreenNumber, ScreenNumber::CreateWorld);
    EXPECT_EQ(game.soundsPlayed().back(), "waitsound13");
}

// The form is not opened again between the cases, so the choices add up and each picker works on a
// form that already holds the earlier ones.
TEST_F(CreateWorldScreens, EachPickerComesBackToTheFormWithItsChoice) {
    struct Case {
        const char* row;
        const char* menuRow;
        const char* valueName;
        const char* value;
    };
    const Case cases[] = {
        {"loadMenuHumanSelection", "menuSelectHumanSelection/selectHowManyHumans4", "select_human_players_txt",
         "4 MULTIPL8"},
        {"loadMenuSelectAIAggressiveness", "menuSelectAIAggressiveness/selectAIAggressiveness5",
         "select_ai_aggressiveness_txt", "sandbox_12"},
        {"selectTurnTime", "menuSelectMultiplayerTurnTime/selectedTurnTime8", "select_turn_time_txt", "3 MULTIPL31"},
        {"selectWinConditions", "menuSelectMultiplayerWinConditions/selectedWinConditions9",
         "select_win_conditions_txt", "48 GAMEUPDATE1287 - GAMEUPDATE1288"},
        {"loadMenuSelectAllowWMD", "menuSelectRemoveWMD/makeSelection2", "select_remove_wmd_txt",
         "GAMEUPDATE1213 - GAMEUPDATE1215"},
        {"loadMenuSelectAllowUnitedNations", "menuSelectRemoveUnitedNations/makeSelection1",
         "select_remove_united_nations_txt", "united_nations_1 - GAMEUPDATE1217"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        choose(c.row, c.menuRow);
        EXPECT_EQ(formText(c.valueName), c.value);
    }
    // Four people were picked, so the computers are 17 - 4 = 13 without a picker of their own.
    EXPECT_EQ(formText("select_computer_players_txt"), "13 MULTIPL9");
    // The custom-game choices are stored with the settings.
    handler().getSandboxInformation();
    // The settings were read back into the handler just before, so the checks hold only if each
    // picker also stored its choice: aggressiveness 5, weapons 2 and United Nations 1.
    EXPECT_EQ(handler().custom1, 5);
    EXPECT_EQ(handler().custom8, 2);
    EXPECT_EQ(handler().custom9, 1);
}

TEST_F(CreateWorldScreens, BackFromEveryPickerKeepsTheFormsOtherChoices) {
    chooseAll();
    // The turn-time menu is not in this list because leaving it does change a choice: it sets the
    // turn time to 0, which has a test of its own.
    const char* menus[] = {"loadMenuHumanSelection", "loadMenuSelectAIAggressiveness", "loadMenuSelectAllowWMD",
                           "loadMenuSelectAllowUnitedNations", "loadMenuSelectScenario"};
    for (const char* row : menus) {
        SCOPED_TRACE(row);
        // A hidden row cannot be pressed, so the form's method is called directly and a frame is
        // run to let the menu appear.
        if (std::string(row) == "loadMenuSelectScenario") {
            // The row is hidden; the scenario menu still comes back here.
            game.screen<showGameMultiplayerOnlineCreateWorld>(ScreenId::showGameMultiplayerOnlineCreateWorld)
                .loadMenuSelectScenario();
            game.runFrames(1);
        } else {
            press(kForm + std::string(row));
        }
        // Exactly one screen has to be shown before Escape, so the key reaches the menu and not a
        // form still open beneath it.
        ASSERT_EQ(game.shownScreens().size(), 1u);
        game.press(engine::Key::Escape);
        ASSERT_EQ(game.shownScreens(), Shown{ScreenId::showGameMultiplayerOnlineCreateWorld});
    }
    // None of the menus was used to pick anything, so the people, the turn time and the
    // aggressiveness are those of chooseAll().
    EXPECT_EQ(formText("select_human_players_txt"), "3 MULTIPL8");
    EXPECT_EQ(formText("select_turn_time_txt"), "3 MULTIPL31");
    EXPECT_EQ(handler().custom1, 2);
}

// The form shows no scenario row; the scenario menu and the custom-scenario editor still come back
// here, and a world never keeps the custom scenario.
TEST_F(CreateWorldScreens, TheScenarioMenuAndTheEditorComeBackToTheForm) {
    // The form's object stays valid while the form is hidden, so the same reference opens the menu
    // twice.
    auto& form = game.screen<showGameMultiplayerOnlineCreateWorld>(ScreenId::showGameMultiplayerOnlineCreateWorld);
    form.loadMenuSelectScenario();
    game.runFrames(1);
    press("menuSelectScenario/selectedScenario0");
    ASSERT_EQ(game.shownScreens(), Shown{ScreenId::showGameMultiplayerOnlineCreateWorld});
    // An ordinary scenario row returns to the form at once and leaves its own number, 0, in the
    // handler.
    EXPECT_EQ(handler().gameScenario, 0);

    form.loadMenuSelectScenario();
    game.runFrames(1);
    // Row 100 opens the custom-scenario editor instead of returning to the form, and gameScenario
    // stays 0 rather than becoming 100.
    press("menuSelectScenario/selectedScenario100");
    ASSERT_EQ(game.shownScreens(), Shown{ScreenId::showGameCustomScenarioMain});
    EXPECT_EQ(handler().gameScenario, 0);
    // Escape in the editor leads straight to the form, without passing through the scenario menu.
    game.press(engine::Key::Escape);
    EXPECT_EQ(game.shownScreens(), Shown{ScreenId::showGameMultiplayerOnlineCreateWorld});
    EXPECT_FALSE(game.isVisible(std::string(kForm) + "scenario_select"));
}

// The text is compared whole, so the order of the lines and the line break after the last one
// count too.
TEST_F(CreateWorldScreens, TheSummaryListsEveryChoiceMade) {
    chooseAll();
    // Weapons are chosen here and United Nations is not, so the summary has a line for the first
    // and none for the second.
    choose("loadMenuSelectAllowWMD", "menuSelectRemoveWMD/makeSelection1");
    // The 14 computers follow from three people, 17 - 3. Menu rows are codes and not the values
    // shown: turn time 8 reads as 3 and win condition 2 as 5. The password has a line even though
    // none was set.
    EXPECT_EQ(formText("worldSummaryTxt"),
              "GAMEUPDATE1307 GAMEDETX51\r\n"
              "3 MULTIPL8\r\n"
              "14 MULTIPL9\r\n"
              "sandbox_7: sandbox_9\r\n"
              "MULTIPL11: 3 MULTIPL31\r\n"
              "GAMEUPDATE1284: 5 GAMEUPDATE1285\r\n"
              "GAMEUPDATE1213 - GAMEUPDATE1214\r\n"
              "MULTIPL14: GAMEUPDATE1218\r\n");
}

// Nothing has been chosen, so the first check, the one on the players, refuses and its text is
// shown.
TEST_F(CreateWorldScreens, ALocalRefusalShowsItsMessageSendsNothingAndComesBack) {
    press(std::string(kForm) + "createWorld");
    expectError("MULTIPL38", ErrorReturnCode::OnlineCreateWorld);
    EXPECT_TRUE(asked().empty());
    // The form takes the status back to 0 when it opens the pop-up, so the same refusal is not
    // shown again after the return.
    EXPECT_EQ(handler().createWorldStatus, 0);
    press("popErrorShow/ExitIcon");
    EXPECT_EQ(game.shownScreens(), Shown{ScreenId::showGameMultiplayerOnlineCreateWorld});
}

// Opening the turn-time menu and leaving it with its exit button drops the turn time chosen
// before. The world then cannot be created until the player picks one again.
TEST_F(CreateWorldScreens, LeavingTheTurnTimeMenuWithBackLeavesNoTurnTime) {
    chooseAll();
    press(std::string(kForm) + "selectTurnTime");
    press("menuSelectMultiplayerTurnTime/ExitIcon");
    ASSERT_EQ(game.shownScreens(), Shown{ScreenId::showGameMultiplayerOnlineCreateWorld});
    // The 0 is both what the form shows as not chosen and what the check refuses, so the text and
    // the refusal agree.
    EXPECT_EQ(handler().selectedTurnTime, 0);
    EXPECT_EQ(formText("select_turn_time_txt"), "select MULTIPL11");
    press(std::string(kForm) + "createWorld");
    // All the other choices are valid, so the refusal can only be the one for the turn time.
    expectError("MULTIPL40", ErrorReturnCode::OnlineCreateWorld);
    EXPECT_TRUE(asked().empty());
    press("popErrorShow/ExitIcon");
    EXPECT_EQ(formText("select_human_players_txt"), "3 MULTIPL8");  // the other choices stay
}

TEST_F(CreateWorldScreens, ACreatedWorldOpensTheCountriesSelection) {
    chooseAll();
    press(std::string(kForm) + "createWorld");
    // One press sends one request, and the form stays on screen until the answer is there.
    EXPECT_EQ(asked(), std::vector<std::string>{"createWorld"});
    EXPECT_EQ(game.shownScreens(), Shown{ScreenId::showGameMultiplayerOnlineCreateWorld});  // waiting
    // The count is taken before the answer, so the later comparison sees only stops made on the
    // way to the next screen.
    const int stops = game.fakes().sound->stops;
    answer(CreateWorldStatus::Created);
    EXPECT_EQ(game.shownScreens(), Shown{ScreenId::showGameMultiplayerOnlineCountriesSelect});
    // The status is used up on leaving, so the form does not find an old Created when it is opened
    // the next time.
    EXPECT_EQ(handler().createWorldStatus, 0);
    EXPECT_GT(game.fakes().sound->stops, stops);
}

// These statuses are written as the server's answers, after the device's own checks have passed.
TEST_F(CreateWorldScreens, TheServersRefusalsShowTheirMessages) {
    struct Case {
        int status;
        const char* message;
        int returnCode;
    };
    // Statuses 8 to 12 lead to the hub and 13 to the form. 10 and 13 show the same text, so only
    // the return code tells them apart.
    const Case cases[] = {
        {8, "GAMEUPDATE1306 3 GAMEUPDATE1308", ErrorReturnCode::OnlineHub},
        {9, "GAMEUPDATE1281", ErrorReturnCode::OnlineHub},
        {10, "MULTIPL100", ErrorReturnCode::OnlineHub},
        {11, "GAMEUPDATE1310", ErrorReturnCode::OnlineHub},
        {12, "GAMEUPDATE1402", ErrorReturnCode::OnlineHub},
        {13, "MULTIPL100", ErrorReturnCode::OnlineCreateWorld},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.status);
        // The previous case ends with the error pop-up still shown; opening the form anew hides it
        // and clears all choices, so they have to be made again.
        openForm();
        chooseAll();
        press(std::string(kForm) + "createWorld");
        answer(c.status);
        expectError(c.message, c.returnCode);
        // The status is back at 0 as soon as the message is shown, as it is after a refusal on the
        // device.
        EXPECT_EQ(handler().createWorldStatus, 0);
    }
}

// A fault is an answer that cannot be used. It has to end the wait, show one message and leave the
// choices in place, so that the next press can send them again.
TEST_F(CreateWorldScreens, AFaultIsShownOnceAndTheFormCanSendAgain) {
    struct Case {
        const char* what;
        int status;
        ReplyUnused reason;
        const char* message;
    };
    // In the third case the status says created, yet the reason says that the reply is unusable.
    // The reason decides, so the countries selection does not open. The last case has no reason at
    // all: a negative status is a fault by itself.
    const Case cases[] = {
        {"no connection", 0, ReplyUnused::connectionFailure, "game_news4"},
        {"an unreadable reply", 0, ReplyUnused::unusableReply, "MULTIPL100"},
        {"a created world whose record is unreadable", 1, ReplyUnused::unusableReply, "MULTIPL100"},
        {"a status below 0", -1, ReplyUnused::none, "MULTIPL100"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        openForm();
        chooseAll();
        // The list is emptied in each round because the final check expects exactly the two
        // requests of this one.
        asked().clear();
        // 77 is a mark: after the fault it has to be there still, so a failed creation does not
        // replace the world's id.
        handler().worldID = 77;
        press(std::string(kForm) + "createWorld");
        answer(c.status, c.reason);
        expectError(c.message, ErrorReturnCode::OnlineCreateWorld);
        EXPECT_EQ(handler().worldID, 77);
        press("popErrorShow/ExitIcon");
        ASSERT_EQ(game.shownScreens(), Shown{ScreenId::showGameMultiplayerOnlineCreateWorld});
        // Three more frames would bring the pop-up back if the status or the fault were still set.
        game.runFrames(3);  // shown once: the form waits no more
        EXPECT_EQ(game.shownScreens(), Shown{ScreenId::showGameMultiplayerOnlineCreateWorld});
        EXPECT_EQ(formText("select_human_players_txt"), "3 MULTIPL8");
        // The second press succeeds without new choices, which shows both that the form no longer
        // waits for the first answer and that its choices still pass the checks.
        press(std::string(kForm) + "createWorld");
        EXPECT_EQ(asked(), (std::vector<std::string>{"createWorld", "createWorld"}));
    }
}

// The test follows one password through the pop-up, the handler and the form, and then its removal
// by the same button that set it.
TEST_F(CreateWorldScreens, ThePasswordIsTypedMaskedAndShownOnlyAsSet) {
    press(std::string(kForm) + "setWorldPassword");
    ASSERT_EQ(game.shownScreens(), Shown{ScreenId::popMultiplayerSetWorldPassword});
    EXPECT_EQ(game.textOf(std::string(kPopup) + "popTitle"), "MULTIPL14 GAMEUPDATE1218");
    EXPECT_EQ(game.textOf(std::string(kPopup) + "popupText"), "MULTIPL43\r\nGAMEUPDATE1292");
    EXPECT_EQ(game.textOf(std::string(kPopup) + "InputField_world_password/Placeholder"), "accountdata8");
    EXPECT_EQ(game.textOf(std::string(kPopup) + "closeTxt"), "close");
    EXPECT_EQ(game.textOf(std::string(kPopup) + "popupUpdateText"), "GAMEUPDATE1275");

    // Six letters are typed and six stars are shown; the real text reaches the handler when the
    // update button is pressed.
    game.typeInto(std::string(kPopup) + "InputField_world_password", "sesame");
    EXPECT_EQ(game.textOf(std::string(kPopup) + "InputField_world_password/Text"), "******");
    press(std::string(kPopup) + "UpdateData");
    ASSERT_EQ(game.shownScreens(), Shown{ScreenId::showGameMultiplayerOnlineCreateWorld});
    EXPECT_EQ(handler().worldPassword, 1);
    EXPECT_EQ(handler().enterWorldPassword, "sesame");
    // Setting a password raises this flag. It is down again here because the form has refreshed
    // its text in the meantime.
    EXPECT_FALSE(handler().updateWorldPasswordScreen);
    EXPECT_EQ(formText("select_world_password_txt"), "MULTIPL14: GAMEUPDATE1217");
    // Both texts that mention the password are searched for it: they may say that one is set, but
    // not which.
    for (const std::string& shown : {formText("select_world_password_txt"), formText("worldSummaryTxt")})
        EXPECT_EQ(shown.find("sesame"), std::string::npos);

    // The button forgets it; the pop-up opens empty and Close leaves none.
    press(std::string(kForm) + "setWorldPassword");
    // The input field itself has to be empty, not just the handler's text, or the old password
    // could be set again by pressing update.
    EXPECT_EQ(game.textOf(std::string(kPopup) + "InputField_world_password"), "");
    EXPECT_EQ(handler().enterWorldPassword, "");
    press(std::string(kPopup) + "goBackButton");
    ASSERT_EQ(game.shownScreens(), Shown{ScreenId::showGameMultiplayerOnlineCreateWorld});
    // The password was already dropped when the button was pressed, so closing the pop-up has
    // nothing to restore.
    EXPECT_EQ(handler().worldPassword, 0);
    EXPECT_EQ(formText("select_world_password_txt"), "MULTIPL14");
}

// Escape leaves the pop-up without taking over what was typed, unlike the update button.
TEST_F(CreateWorldScreens, EscapeOnThePasswordPopupStopsTheSoundAndSetsNone) {
    press(std::string(kForm) + "setWorldPassword");
    game.typeInto(std::string(kPopup) + "InputField_world_password", "sesame");
    // A sound is started first, so that leaving the pop-up has one to stop; the count before the
    // key press makes the stop measurable.
    game.fakes().sound->play("waitsound13", true);
    const int stops = game.fakes().sound->stops;
    game.press(engine::Key::Escape);
    ASSERT_EQ(game.shownScreens(), Shown{ScreenId::showGameMultiplayerOnlineCreateWorld});
    // Exactly one more stop is expected, so neither a missing stop nor a repeated one passes.
    EXPECT_EQ(game.fakes().sound->stops, stops + 1);
    // The six letters were still in the input field when Escape was pressed, and none of them
    // reaches the handler.
    EXPECT_EQ(handler().worldPassword, 0);
    EXPECT_EQ(handler().enterWorldPassword, "");
}

// The rule for blanks is tested again through the real input field and the update button, so
// trimming anywhere on that path would show: two blanks have to arrive as two.
TEST_F(CreateWorldScreens, OneBlankIsNoPasswordAndTwoAreOne) {
    for (const auto& [typed, set] : {std::pair{" ", 0}, std::pair{"  ", 1}}) {
        SCOPED_TRACE(set);
        // The button opens an empty pop-up in each round, so the second text is not added to the
        // first.
        press(std::string(kForm) + "setWorldPassword");
        game.typeInto(std::string(kPopup) + "InputField_world_password", typed);
        press(std::string(kPopup) + "UpdateData");
        EXPECT_EQ(handler().worldPassword, set);
        // With no password the stored text is empty, not the blank that was typed.
        EXPECT_EQ(handler().enterWorldPassword, set ? typed : "");
    }
}

// The help button writes which card to show into the handler before the pop-up opens, here screen
// 6 and type 0. Escape has to lead back to this form.
TEST_F(CreateWorldScreens, TheHelpCardComesBackToTheForm) {
    press(std::string(kForm) + "showMultiplayerInformation");
    ASSERT_EQ(game.shownScreens(), Shown{ScreenId::popOptionInformation});
    EXPECT_EQ(handler().optionInformationScreen, 6);
    EXPECT_EQ(handler().optionInformationType, 0);
    game.press(engine::Key::Escape);
    EXPECT_EQ(game.shownScreens(), Shown{ScreenId::showGameMultiplayerOnlineCreateWorld});
}

// The exit button leads to the online hub, the screen from which the form was entered.
TEST_F(CreateWorldScreens, BackOpensTheHub) {
    press(std::string(kForm) + "ExitIcon");
    EXPECT_EQ(game.shownScreens(), Shown{ScreenId::showGameStartMultiPlayerOnlineScreen});
}

}  // namespace
