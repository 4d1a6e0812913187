// The error and notice pop-up in the game: its refresh, Close by the return code, Escape and the
// web-view notice.
#include <gtest/gtest.h>

#include "screens/base/screen.h"
#include "screens/online/show_game_multiplayer_online_worlds_lobby.h"
#include "screens/popups/error_messages.h"
#include "screens/popups/pop_error_show.h"
#include "screens/popups/popup_driver.h"
#include "screens/popups/turn_entry_world.h"
#include "screens/scenario/show_game_custom_scenario_main.h"
#include "state/save_manager.h"
#include "state/zimo_handler.h"
#include "text/language.h"

namespace {

using engine::testing::GameDriver;
using popups::sendError;

// Plays the error pop-up inside a started game. sendError hands over a message code and a return
// code and opens the pop-up; the showing uses up the message code, while the return code waits for
// the player to leave. Close follows the return code with the sound playing on, whereas Escape
// stops the sound and follows it only for the online screens. Both codes are static members of the
// pop-up, so they outlive a single game object, and some target screens clear them when shown.
class ErrorPopup : public ::testing::Test {
protected:
    // Each test gets a freshly started game without a stored one. Where Escape leads depends on
    // that, so tests that need a game call storeGame themselves.
    ErrorPopup() { game.start(GameDriver::Texts::KeyNames); }

    std::string message() { return game.textOf("popErrorShow/popupText"); }
    void storeGame() { turnentry::storeGame(game.handler(), *game.context().db, 3); }
    // Relies on the screen's script being its first component. With another component in that
    // place the cast would give null, and the call on it would be undefined.
    int refreshes(ScreenId id) { return dynamic_cast<Screen*>(game.screenObject(id).component(0))->refreshCount(); }
    // Gives the tests a playing sound, so that they can tell a way out that stops it from one that
    // does not.
    void playLoop() { game.fakes().sound->play("waitsound1", true); }

    GameDriver game;
};

TEST_F(ErrorPopup, ShowsTitleMessageAndCloseThenClearsTheCodeAndKeepsTheReturn) {
    sendError(game, 24, 6);
    EXPECT_TRUE(game.shows(ScreenId::popErrorShow));
    EXPECT_EQ(game.textOf("popErrorShow/popTitle"), "united_nations_73");
    EXPECT_EQ(message(), "GAMEDETX295\r\n20000 GAMEDETX54");
    EXPECT_EQ(game.textOf("popErrorShow/ExitIcon/close_txt"), "close");
    // The message code is spent by the showing, while the return code below has to survive until
    // Close reads it.
    EXPECT_EQ(popErrorShow::generalErrorShow, 0);
    EXPECT_EQ(popErrorShow::redirectToScreen, 6);
    // The refresh takes its own request flag down, so a later refresh does not handle the same
    // message twice.
    EXPECT_FALSE(game.handler().popErrorShowReloadOnce);
}

TEST_F(ErrorPopup, ACodeWithoutAMessageLeavesTheLastMessage) {
    sendError(game, 112, 6);
    // 70 lies in the gap of codes without a message. The text stays, yet the code is still cleared
    // and the new return code 4 replaces 6, so the request counts as handled.
    sendError(game, 70, 4);
    EXPECT_EQ(message(), "GAMEDETX295");
    EXPECT_EQ(popErrorShow::generalErrorShow, 0);
    EXPECT_EQ(popErrorShow::redirectToScreen, 4);
}

TEST_F(ErrorPopup, ACodeWithoutTheFlagChangesNothing) {
    sendError(game, 1, 6);
    // Written straight into the static, without the flag that goes with a proper request.
    popErrorShow::generalErrorShow = 2;
    // Makes the screens refresh while the pop-up is showing. Without the flag the refresh must
    // neither compose message 2 nor clear the code.
    game.context().language->updateScreenLanguage();
    EXPECT_EQ(message(), "GAMEDETX81");
    EXPECT_EQ(popErrorShow::generalErrorShow, 2);
}

TEST_F(ErrorPopup, TheWebViewNoticeReadsTheSameInEveryLanguage) {
    // Chosen before the message is sent, because the text is set at the showing. A right-to-left
    // language is the hard case, where text handled for direction could come out changed.
    game.context().saves->PlayerSettings().langID = 2;  // right to left
    sendError(game, 88, 10);
    EXPECT_EQ(message(),
              "Failed to load WebView provider: No WebView installed. Please install/update Chrome to make sure you "
              "can see all game options.");
}

TEST_F(ErrorPopup, CloseOpensTheReturnScreenWithItsFlagAndTheSoundPlayingOn) {
    storeGame();
    // Taken before the pop-up opens, so the later check for one more covers the whole visit: the
    // war room is refreshed by Close and at no other point.
    const int before = refreshes(ScreenId::showGameWarRoom);
    sendError(game, 10, 6);
    playLoop();
    const int stops = game.fakes().sound->stops;
    EXPECT_TRUE(game.pressButton("popErrorShow/ExitIcon"));
    EXPECT_EQ(game.shownScreens(), std::vector<ScreenId>{ScreenId::showGameWarRoom});
    EXPECT_EQ(refreshes(ScreenId::showGameWarRoom), before + 1);
    // The count must not move here; the Escape test expects exactly one more from the same start.
    EXPECT_EQ(game.fakes().sound->stops, stops);
    // The war room clears both codes each time it is shown.
    EXPECT_EQ(popErrorShow::generalErrorShow, 0);
    EXPECT_EQ(popErrorShow::redirectToScreen, 0);
}

TEST_F(ErrorPopup, CloseWithoutAScreenOfItsOwnOpensTheMainScreen) {
    storeGame();
    // Covers the ways a return code can lack a row: none given, the gap at 17, the first value
    // past the last code, one far beyond it and a negative one.
    for (int returnTo : {0, 17, ErrorReturnCode::Last + 1, 1000, -3}) {
        // Sent again in each pass, because Close has hidden the pop-up and gone to the main
        // screen.
        sendError(game, 1, returnTo);
        EXPECT_TRUE(game.pressButton("popErrorShow/ExitIcon"));
        EXPECT_EQ(game.shownScreens(), std::vector<ScreenId>{ScreenId::showGameMainScreen}) << returnTo;
    }
}

TEST_F(ErrorPopup, OnlyTheWorldsLobbyReturnRaisesAStaticOfItsTarget) {
    // The direct neighbours of the worlds lobby's code 23, so a lookup that is off by one would
    // show up here.
    for (int returnTo : {22, 24}) {
        // The flag is static and may still be raised from earlier, so it is lowered before each
        // pass.
        showGameMultiplayerOnlineWorldsLobby::updateData = false;
        sendError(game, 98, returnTo);
        game.pressButton("popErrorShow/ExitIcon");
        EXPECT_FALSE(showGameMultiplayerOnlineWorldsLobby::updateData);
    }
    // The lobby's own request is raised with the return; the lobby, shown, takes it at once.
    EXPECT_EQ(errorReturn(ErrorReturnCode::OnlineWorldsLobby).alsoSet,
              &showGameMultiplayerOnlineWorldsLobby::updateData);
    sendError(game, 98, 23);
    game.pressButton("popErrorShow/ExitIcon");
    EXPECT_EQ(game.shownScreens(), std::vector<ScreenId>{ScreenId::showGameMultiplayerOnlineWorldsLobby});
}

TEST_F(ErrorPopup, EscapeStopsTheSoundClearsBothCodesAndOpensTheMainScreen) {
    storeGame();
    sendError(game, 10, 6);
    playLoop();
    const int stops = game.fakes().sound->stops;
    game.press(engine::Key::Escape);
    // The return code 6 would have led Close to the war room; Escape ignores it and goes into the
    // stored game.
    EXPECT_EQ(game.shownScreens(), std::vector<ScreenId>{ScreenId::showGameMainScreen});
    EXPECT_EQ(game.fakes().sound->stops, stops + 1);
    EXPECT_EQ(popErrorShow::generalErrorShow, 0);
    EXPECT_EQ(popErrorShow::redirectToScreen, 0);
}

TEST_F(ErrorPopup, EscapeWithNoGameStoredOpensTheStartScreen) {
    // No game is stored in this test, so Escape has no main screen to go to. Close would have
    // followed code 11 back to the setup.
    sendError(game, 12, 11);  // a refusal of the single-player setup
    game.press(engine::Key::Escape);
    EXPECT_EQ(game.shownScreens(), std::vector<ScreenId>{ScreenId::showGameStartScreen});
    EXPECT_EQ(popErrorShow::redirectToScreen, 0);
}

TEST_F(ErrorPopup, EscapeFromAnOnlineScreensMessageReturnsThereLikeClose) {
    storeGame();  // a game of another kind may be in the tables: Escape never leads into it
    // A selection of the returns whose Escape goes back: two that clear the codes on showing and
    // four that leave them.
    const std::pair<int, ScreenId> returns[] = {
        {ErrorReturnCode::OnlineHub, ScreenId::showGameStartMultiPlayerOnlineScreen},
        {ErrorReturnCode::OnlineWorldsLobby, ScreenId::showGameMultiplayerOnlineWorldsLobby},
        {ErrorReturnCode::OnlineGameLobby, ScreenId::showGameMultiplayerOnlineGameLobby},
        {ErrorReturnCode::OnlineContactAllow, ScreenId::popMultiplayerContactAllow},
        {ErrorReturnCode::OnlineTurnTimeMenu, ScreenId::menuSelectMultiplayerTurnTime},
        {ErrorReturnCode::OnlineWinConditionsMenu, ScreenId::menuSelectMultiplayerWinConditions},
    };
    for (const auto& [returnTo, screen] : returns) {
        SCOPED_TRACE(returnTo);
        showGameMultiplayerOnlineWorldsLobby::updateData = false;
        sendError(game, 68, returnTo);
        game.press(engine::Key::Escape);
        EXPECT_EQ(game.shownScreens(), std::vector<ScreenId>{screen});
        // The hub and the worlds lobby clear both codes when they show; the others leave them.
        const bool clears = returnTo == ErrorReturnCode::OnlineHub || returnTo == ErrorReturnCode::OnlineWorldsLobby;
        // Escape itself does not clear the return code on this path. A value of 0 is the work of
        // the screen that was opened.
        EXPECT_EQ(popErrorShow::redirectToScreen, clears ? 0 : returnTo);
        // The worlds lobby is left out because its return raises this very flag. For the others it
        // must stay down.
        if (returnTo != ErrorReturnCode::OnlineWorldsLobby) {
            EXPECT_FALSE(showGameMultiplayerOnlineWorldsLobby::updateData);
        }
    }
}

TEST_F(ErrorPopup, TheWebViewNoticeReplacesTheMessageAndLeadsToTheStartScreen) {
    storeGame();
    sendError(game, 1, 6);
    // A request that the open pop-up picks up in its frame update, so one frame has to be enough.
    game.handler().displayMessage = true;
    game.runFrames(1);
    EXPECT_FALSE(game.handler().displayMessage);
    EXPECT_EQ(message().rfind("Failed to load WebView provider", 0), 0U);
    EXPECT_EQ(popErrorShow::generalErrorShow, 0);
    // The notice brings its own return code, replacing the 6 sent before. Close therefore opens
    // the start screen even though a game is stored.
    EXPECT_EQ(popErrorShow::redirectToScreen, 10);
    game.pressButton("popErrorShow/ExitIcon");
    EXPECT_EQ(game.shownScreens(), std::vector<ScreenId>{ScreenId::showGameStartScreen});
}

TEST_F(ErrorPopup, TheNoticeWaitsWhileThePopupIsHidden) {
    game.handler().displayMessage = true;
    // Nothing takes the request while the pop-up is inactive, and the request does not open it
    // either. It stays raised.
    game.runFrames(2);
    EXPECT_TRUE(game.handler().displayMessage);
    EXPECT_FALSE(game.shows(ScreenId::popErrorShow));
}

TEST_F(ErrorPopup, CloseToTheScenarioEditorOpensTheHubWhichRebuildsInItsFirstFrame) {
    // The account's scenario record exists, so the hub rebuilds once.
    game.handler().addCustomScenarioRow();
    sendError(game, ErrorMessageCode::ScenarioUnreadable, ErrorReturnCode::ScenarioEditor);
    // Counted after the pop-up is shown and before Close, so only the hub's own refreshes fall
    // into the difference.
    const int before = refreshes(ScreenId::showGameCustomScenarioMain);
    EXPECT_TRUE(game.pressButton("popErrorShow/ExitIcon"));
    EXPECT_EQ(game.shownScreens(), std::vector<ScreenId>{ScreenId::showGameCustomScenarioMain});
    // More frames than the rebuild needs: a flag that stayed raised would rebuild in each of them
    // and push the count past one.
    game.runFrames(3);
    EXPECT_EQ(refreshes(ScreenId::showGameCustomScenarioMain), before + 1);
    EXPECT_FALSE(showGameCustomScenarioMain::updateData);
}

TEST_F(ErrorPopup, CloseSpeaksBackWithTheScreenReaderOn) {
    game.fakes().screenReader->setOn(true);
    sendError(game, 1, 6);
    EXPECT_EQ(game.screenReaderLabelOf("popErrorShow/ExitIcon"), "BACK");
}

// The scenario editor's two messages, in the shipped tables of two languages.
TEST(ScenarioEditorMessages, ReadInTheCurrentLanguage) {
    struct Case {
        int langID;
        int code;
        std::string text;
    };
    const Case cases[] = {
        {1, ErrorMessageCode::ScenarioUnreadable, "This saved scenario cannot be read. Nothing was changed."},
        {1, ErrorMessageCode::ScenarioNotSaved, "The scenario could not be saved. Please try again."},
        {11, ErrorMessageCode::ScenarioUnreadable,
         "Dieses gespeicherte Szenario kann nicht gelesen werden. Es wurde nichts geändert."},
        {11, ErrorMessageCode::ScenarioNotSaved,
         "Das Szenario konnte nicht gespeichert werden. Bitte versuche es erneut."},
    };
    GameDriver game;
    // Started without key names, so the messages come from the real language tables.
    game.start();
    for (const Case& c : cases) {
        // Has to be set before the message is sent, since the showing picks the language. Id 1
        // gives the English texts and 11 the German ones.
        game.context().saves->PlayerSettings().langID = c.langID;
        sendError(game, c.code, ErrorReturnCode::ScenarioEditor);
        EXPECT_EQ(game.textOf("popErrorShow/popupText"), c.text) << c.langID << " " << c.code;
    }
}

}  // namespace
