// The start screen as a player meets it: the first run goes to the language picker, later runs
// show the entries; two Back presses ask to leave; links wait for the eleventh login.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/ui/text.h"
#include "screens/start/show_game_start_screen.h"
#include "start_driver.h"
#include "state/functions.h"
#include "state/save_manager.h"
#include "state/zimo_handler.h"

namespace {

using engine::testing::GameDriver;
using startscreens::configureLinks;
using startscreens::startReturning;
using Names = std::vector<std::string>;

constexpr const char* kStart = "showGameStartScreen";

// Reads the count from the running game's memory, not from its file.
int storedLogin(GameDriver& game) { return game.context().saves->PlayerSettings().login; }

TEST(StartScreen, AFreshSaveCountsTwoAndGoesStraightToTheLanguagePicker) {
    GameDriver game;
    game.start(GameDriver::Texts::KeyNames);
    EXPECT_EQ(storedLogin(game), 2);
    EXPECT_EQ(game.shownScreens(), std::vector<ScreenId>{ScreenId::menuSelectLanguage});
    // "gameenter.ogg", looped.
    EXPECT_EQ(game.soundsPlayed(), Names{"gameenter"});
    EXPECT_TRUE(game.fakes().sound->calls.back().loop);

    // The next start of the game is a returning player's.
    GameDriver next;
    // The second driver takes over the first one's save file, which holds a count of 2. Its own
    // showing makes that 3, so the picker is skipped.
    next.useSaveFile(game.saveFile());
    next.start(GameDriver::Texts::KeyNames);
    EXPECT_EQ(storedLogin(next), 3);
    EXPECT_EQ(next.shownScreens(), std::vector<ScreenId>{ScreenId::showGameStartScreen});
    EXPECT_EQ(next.soundsPlayed(), Names{"waitsound1"});
}

// Coming back from the picker is a second showing of the start screen: the count goes from 2 to 3,
// the player now counts as returning, and the screen stays instead of opening the picker again.
TEST(StartScreen, ChoosingTheFirstLanguageReturnsHere) {
    GameDriver game;
    game.start(GameDriver::Texts::KeyNames);
    ASSERT_TRUE(game.pressButton("menuSelectLanguage/English"));
    EXPECT_EQ(game.shownScreens(), std::vector<ScreenId>{ScreenId::showGameStartScreen});
    EXPECT_EQ(storedLogin(game), 3);
    auto& start = game.screen<showGameStartScreen>(ScreenId::showGameStartScreen);
    // Both refresh requests must have been used up by the time the press returns; one left set
    // would refresh the screen again in a later frame.
    EXPECT_FALSE(start.reloadScreen);
    EXPECT_FALSE(start.reloadScreenAgain);
}

// The picker's return asks for two refreshes of every screen, both in the next frame; the start
// screen's flag stays set.
TEST(StartScreen, AReturnFromThePickerRefreshesTwiceInOneFrame) {
    GameDriver game;
    startscreens::startReturning(game, 4);
    auto& start = game.screen<showGameStartScreen>(ScreenId::showGameStartScreen);
    // Starting the game may already have refreshed the screen, so the test compares with this
    // count instead of with zero.
    const int before = start.refreshCount();
    // Setting this one flag is the whole request. The second refresh has to follow from it through
    // reloadScreenAgain, within the same frame.
    start.reloadScreen = true;
    game.runFrames(1);
    EXPECT_EQ(start.refreshCount(), before + 2);
    EXPECT_FALSE(start.reloadScreen);
    EXPECT_FALSE(start.reloadScreenAgain);
    EXPECT_TRUE(game.handler().showGameStartScreenReloadOnce);
    // One more frame shows that no request was left over: the count stays at two above the start.
    game.runFrames(1);
    EXPECT_EQ(start.refreshCount(), before + 2);
}

// The labels are expected as text keys, not as words of a language, so a change of translation
// does not touch this test.
TEST(StartScreen, ShowsTheEntriesTheVersionAndRecordsTheDevice) {
    GameDriver game;
    startReturning(game, 4);
    EXPECT_EQ(game.textOf("showGameStartScreen/singlePlayerTxt"), "MULTIPL1");
    EXPECT_EQ(game.textOf("showGameStartScreen/multiPlayerTxt"), "MULTIPL2");
    EXPECT_EQ(game.textOf("showGameStartScreen/languageTxt"), "leader_language");
    EXPECT_EQ(game.textOf("showGameStartScreen/settingsTxt"), "sandbox_1");
    EXPECT_EQ(game.textOf("showGameStartScreen/creditsTxt"), "credits");
    EXPECT_EQ(game.textOf("showGameStartScreen/versionTxt"), "Ver: 4.4.1");
    EXPECT_TRUE(game.isVisible("showGameStartScreen/multiplayer_button"));
    EXPECT_FALSE(game.isVisible("showGameStartScreen/exitGameGo"));
    // The handler must hold the id that the fake device service gives out, which shows that the
    // screen passed it on.
    EXPECT_EQ(game.handler().deviceUniqueID, game.fakes().deviceId->fixedId);
    EXPECT_EQ(game.handler().externalType, 0);
    EXPECT_EQ(game.handler().externalUserID, "");
    // The permissions are asked in turn at the first showing.
    game.runFrames(5);
    // Whole vectors are compared, so the order of the requests counts as well as their number. The
    // expected list is built from kPermissions and follows any change made there.
    EXPECT_EQ(game.fakes().permissions->requests,
              Names(std::begin(Functions::kPermissions), std::end(Functions::kPermissions)));
}

TEST(StartScreen, TheVersionIsNotMirroredForRightToLeftLanguages) {
    GameDriver game;
    // The lambda edits the save document before the game starts. Language 2 is a right-to-left
    // one, for which other texts are turned round; the version has to stay readable as it is.
    startReturning(game, 4, [](SaveData& document) { document.playerSettings.langID = 2; });
    EXPECT_EQ(game.textOf("showGameStartScreen/versionTxt"), "Ver: 4.4.1");
}

// The link panel and the instructions button appear from the eleventh login, counting every
// return to the start screen; without configured links they stay hidden.
TEST(StartScreen, LinksWaitForTheEleventhLogin) {
    // The login given is the one before the start's own showing, so 9 is judged as 10 and 10 as
    // 11.
    struct Case {
        int loginBefore;
        bool configured;
        bool shown;
    };
    // The three cases separate the two conditions: too few logins with links, enough logins with
    // links, and enough logins without links. The panel shows in the second case alone.
    for (const Case c : {Case{9, true, false}, Case{10, true, true}, Case{10, false, false}}) {
        GameDriver game;
        // The links are set up before the start, since the showing during the start already
        // decides whether the panel appears.
        if (c.configured) configureLinks(game);
        startReturning(game, c.loginBefore);
        EXPECT_EQ(game.isVisible("showGameStartScreen/BottomPanelGO"), c.shown) << c.loginBefore;
        EXPECT_EQ(game.isVisible("showGameStartScreen/InformationGo"), c.shown) << c.loginBefore;
    }
    // Coming back to the screen counts as well.
    GameDriver game;
    configureLinks(game);
    // The start turns 9 into 10, which is one too few. Opening the settings and going back with
    // Escape is another showing, makes it 11 and brings up the panel.
    startReturning(game, 9);
    ASSERT_TRUE(game.pressButton("showGameStartScreen/loadSettingScreen"));
    game.press(engine::Key::Escape);
    ASSERT_TRUE(game.shows(ScreenId::showGameStartScreen));
    EXPECT_EQ(storedLogin(game), 11);
    EXPECT_TRUE(game.isVisible("showGameStartScreen/BottomPanelGO"));
}

TEST(StartScreen, LinkButtonsOpenTheirPages) {
    GameDriver game;
    configureLinks(game);
    // A login of 20 is well past the limit, so the link buttons are there to be pressed.
    startReturning(game, 20);
    for (const char* name : {"Facebook", "Instegram", "Twitter", "YouTube", "TikTok", "Information"})
        ASSERT_TRUE(game.pressButton(std::string(kStart) + "/" + name)) << name;
    // Six presses give seven addresses, because the first button opens two: the app's page and
    // then the web page. The order of the list is the order of the presses.
    EXPECT_EQ(game.linksOpened(),
              (Names{"https://social.invalid/fb-app", "https://social.invalid/fb", "https://social.invalid/ig",
                     "https://social.invalid/tw", "https://social.invalid/yt", "https://social.invalid/tt",
                     "https://help.invalid/en"}));
    EXPECT_TRUE(game.shows(ScreenId::showGameStartScreen));
    EXPECT_EQ(game.screenReaderLabelOf("showGameStartScreen/TikTok"), "Visit Our TikTok Channel");
}

// The first press is only counted. The second opens the exit dialog and sets the count back to 0,
// so a player who stays must again press twice.
TEST(StartScreen, OneBackPressDoesNothingTwoAskToLeave) {
    GameDriver game;
    startReturning(game, 4);
    game.press(engine::Key::Escape);
    EXPECT_EQ(game.shownScreens(), std::vector<ScreenId>{ScreenId::showGameStartScreen});
    EXPECT_EQ(game.handler().countBackClicks, 1);
    game.press(engine::Key::Escape);
    EXPECT_EQ(game.shownScreens(), std::vector<ScreenId>{ScreenId::popExitGame});
    EXPECT_EQ(game.handler().countBackClicks, 0);
}

TEST(StartScreen, TheEntriesOpenTheirScreens) {
    struct Case {
        const char* button;
        ScreenId opens;
    };
    for (const Case c : {Case{"loadStartSinglePlayerScreen", ScreenId::showGameStartSinglePlayerScreen},
                         Case{"multiplayer_button", ScreenId::showGameStartMultiPlayerScreenNew},
                         Case{"loadMenuPopupLanguage", ScreenId::menuSelectLanguage},
                         Case{"loadSettingScreen", ScreenId::showGameSettings},
                         Case{"loadCreditsScreen", ScreenId::showGameCreditScreen}}) {
        // Each entry gets a game of its own, because a press leaves the start screen and the next
        // button would no longer be there.
        GameDriver game;
        startReturning(game, 4);
        // The number of sound stops is taken just before the press, so stops made during the start
        // do not count as the entry's own.
        const int stopsBefore = game.fakes().sound->stops;
        ASSERT_TRUE(game.pressButton(std::string(kStart) + "/" + c.button)) << c.button;
        EXPECT_EQ(game.shownScreens(), std::vector<ScreenId>{c.opens}) << c.button;
        EXPECT_GT(game.fakes().sound->stops, stopsBefore) << c.button;
    }
    GameDriver game;
    startReturning(game, 4);
    ASSERT_TRUE(game.pressButton("showGameStartScreen/loadStartSinglePlayerScreen"));
    // The single-player entry also sets the type of game, which later screens can read from the
    // handler.
    EXPECT_EQ(game.handler().typeOfGamePlaying, 1);
}

TEST(StartScreen, KeysAAndF1SwitchTheScreenReader) {
    GameDriver game;
    startReturning(game, 4);
    // A reference to the game's own fake, so it shows the state after each key without being
    // fetched again.
    auto& reader = *game.fakes().screenReader;
    // A, F1 and the button on the screen all work the same switch: on, off, and on again. Each
    // change sets on and paused to opposite values, and the handler's accessibilityCheck follows
    // the reader.
    game.press(engine::Key::A);
    EXPECT_TRUE(reader.on);
    EXPECT_FALSE(reader.paused);
    EXPECT_TRUE(game.handler().accessibilityCheck);
    // Switched on, the controls speak at once.
    EXPECT_EQ(game.screenReaderLabelOf("showGameStartScreen/ExitGame"), "MULTIPL92");
    game.press(engine::Key::F1);
    EXPECT_FALSE(reader.on);
    EXPECT_TRUE(reader.paused);
    EXPECT_FALSE(game.handler().accessibilityCheck);
    ASSERT_TRUE(game.pressButton("showGameStartScreen/AudioDescriptionButtonPressed"));
    EXPECT_TRUE(reader.on);
}

// The reader reads right-to-left texts in logical order: switched on, they no longer wrap from the
// right end; switched off, they do again.
TEST(StartScreen, TheScreenReaderSwitchesTheWrapOfRightToLeftTexts) {
    GameDriver game;
    startReturning(game, 4, [](SaveData& document) { document.playerSettings.langID = 2; });
    // The pointer is taken once and read after each key, so the switch has to change the existing
    // text in place.
    const auto* label = game.object("showGameStartScreen/ExitGame").getComponentInChildren<engine::Text>(true);
    ASSERT_NE(label, nullptr);
    EXPECT_TRUE(label->rightToLeft);
    game.press(engine::Key::A);
    EXPECT_FALSE(label->rightToLeft);
    game.press(engine::Key::A);
    EXPECT_TRUE(label->rightToLeft);
}

// A save file that could not be read is told once, on the start screen the player first sees.
TEST(StartScreen, TellsOnceThatTheSaveCouldNotBeRead) {
    GameDriver game;
    {
        // The inner block closes the stream, which writes the text out to the disk before the game
        // starts and reads the file.
        std::ofstream file(game.saveFile());
        file << "{ not a save";
    }
    game.start(GameDriver::Texts::KeyNames);
    // With no readable save the game behaves as on a first run and opens the picker first. The
    // notice therefore has to wait until the player comes back to the start screen.
    ASSERT_TRUE(game.shows(ScreenId::menuSelectLanguage));
    ASSERT_TRUE(game.pressButton("menuSelectLanguage/English"));
    ASSERT_TRUE(game.isVisible("showGameStartScreen/UnreadableSaveNotice"));
    EXPECT_NE(game.textOf("showGameStartScreen/noticeMessage").find("SaveKestrion"), std::string::npos);
    ASSERT_TRUE(game.pressButton("showGameStartScreen/closeUnreadableSaveNotice"));
    EXPECT_FALSE(game.isVisible("showGameStartScreen/UnreadableSaveNotice"));
    // Closing the panel also clears the notice in the save manager. Hiding the panel alone would
    // let it return with the next showing, which the visit to the settings below tries out.
    EXPECT_FALSE(game.context().saves->unreadableSaveNotice().has_value());
    ASSERT_TRUE(game.pressButton("showGameStartScreen/loadSettingScreen"));
    game.press(engine::Key::Escape);
    ASSERT_TRUE(game.shows(ScreenId::showGameStartScreen));
    EXPECT_FALSE(game.isVisible("showGameStartScreen/UnreadableSaveNotice"));
}

// Every control of the screen lies inside the canvas.
TEST(StartScreen, StaysInsideTheCanvas) {
    GameDriver game;
    configureLinks(game);
    // Links and a high login bring up the link panel, so the layout is measured with all its parts
    // in place.
    startReturning(game, 20);
    const engine::Rect canvas{0.0f, 0.0f, 1080.0f, 1920.0f};
    for (const char* name : {"gameTitle", "Flags", "loadStartSinglePlayerScreen", "InformationGo", "BottomPanelGO",
                             "Facebook", "TikTok", "versionTxt", "AudioDescriptionButtonPressed"}) {
        // The rectangle is in canvas units, whatever parent the control hangs under, so all
        // controls can be held against the same bounds.
        const engine::Rect r = game.object(std::string(kStart) + "/" + name).worldRect();
        EXPECT_GE(r.x, canvas.x) << name;
        EXPECT_GE(r.y, canvas.y) << name;
        // The canvas starts at 0, 0, so its width and height are also its far edges.
        EXPECT_LE(r.x + r.width, canvas.width) << name;
        EXPECT_LE(r.y + r.height, canvas.height) << name;
    }
    // The column ends above the link panel.
    const engine::Rect column = game.object("showGameStartScreen/Entries").worldRect();
    const engine::Rect panel = game.object("showGameStartScreen/BottomPanelGO").worldRect();
    // The y axis points up: a rectangle's y is its lower edge, and y plus height is its upper one.
    // The column's lower edge must lie above the panel's upper edge.
    EXPECT_GT(column.y, panel.y + panel.height);
}

}  // namespace
