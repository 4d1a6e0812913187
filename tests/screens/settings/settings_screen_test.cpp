// The settings screen in a game scene: its keys and switches (each change in the file at once),
// the screen reader through its service, the window mode through the application, the entries it
// offers, and the way back to the start screen.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "screens/scene/screen_table.h"
#include "screens/settings/show_game_settings.h"
#include "state/configuration.h"
#include "state/countries.h"
#include "state/database.h"
#include "state/save_manager.h"
#include "state/zimo_handler.h"
#include "support/fakes/fake_application.h"
#include "support/fakes/fake_screen_reader.h"
#include "support/fakes/recording_log.h"
#include "support/game_driver.h"
#include "support/new_game.h"
#include "text/language.h"

namespace {

using engine::testing::GameDriver;
using Shown = std::vector<ScreenId>;

// Reads the folder with a SaveManager of its own, so the result shows what was written and not
// what the running game holds in memory.
PlayerSettingsData settingsOnDisk(const std::filesystem::path& folder) {
    engine::testing::RecordingLog log;
    SaveManager saves(folder, log);
    return saves.PlayerSettings();
}

class SettingsScreen : public ::testing::Test {
protected:
    // The configuration override in the data folder, before the scene loads.
    void start(const std::string& configOverride = "") {
        // The folder may not exist before the start, and an ofstream does not create directories.
        // The temporary stream closes at the end of its statement, so the text is complete on disk
        // before game.start() below.
        if (!configOverride.empty()) {
            std::filesystem::create_directories(game.fakes().dataFolder());
            std::ofstream(game.fakes().dataFolder() / std::string(Configuration::kOverrideFileName)) << configOverride;
        }
        game.start(GameDriver::Texts::KeyNames);
        game.context().saves->PlayerSettings().login = 20;  // a returning player
    }
    void openSettings() {
        for (ScreenId shown : game.shownScreens()) game.screenObject(shown).setActive(false);
        // Raised before the screen becomes active, so that this showing refreshes its texts and
        // entries. Tests that change the state call openSettings() again for the same reason.
        game.handler().showGameSettingsReloadOnce = true;
        game.screenObject(ScreenId::showGameSettings).setActive(true);
    }
    // A reference to the live settings, while onDisk() returns a copy read from the file at each
    // call. Comparing the two tells a change in memory from a saved one.
    PlayerSettingsData& settings() { return game.context().saves->PlayerSettings(); }
    PlayerSettingsData onDisk() { return settingsOnDisk(game.saveFile().parent_path()); }

    GameDriver game;
};

TEST_F(SettingsScreen, KeysAndButtonsSwitchTheSoundAndTheHelpAndEachChangeIsInTheFile) {
    start();
    openSettings();
    // Each switch can be reached by a key and by a button, and both must act on the same setting
    // and the same panel.
    struct Case {
        const char* name;
        engine::Key key;
        const char* button;
        const char* onPanel;
        bool PlayerSettingsData::*setting;
    };
    for (const Case& c :
         {Case{"S", engine::Key::S, "SoundButtonPressed", "soundONPanel", &PlayerSettingsData::sound},
          Case{"H", engine::Key::H, "InformationButtonPressed", "informationONPanel", &PlayerSettingsData::gameHelp}}) {
        SCOPED_TRACE(c.name);
        // Read from the running game, so the test does not depend on the defaults: the key must
        // turn the value over and the button must turn it back.
        const bool initial = settings().*c.setting;
        const std::string on = std::string("showGameSettings/") + c.onPanel;
        EXPECT_EQ(game.isVisible(on), initial);
        game.press(c.key);
        // A key press takes effect in the next frame, so one is run before the checks. The button
        // press further down is checked without a frame in between.
        game.runFrames(1);
        EXPECT_EQ(settings().*c.setting, !initial);
        EXPECT_EQ(onDisk().*c.setting, !initial);
        EXPECT_EQ(game.isVisible(on), !initial);
        ASSERT_TRUE(game.pressButton(std::string("showGameSettings/") + c.button));
        EXPECT_EQ(settings().*c.setting, initial);
        EXPECT_EQ(onDisk().*c.setting, initial) << "the second change is written too";
        EXPECT_EQ(game.isVisible(on), initial);
    }
    EXPECT_EQ(game.shownScreens(), Shown{ScreenId::showGameSettings});
}

TEST_F(SettingsScreen, AOrF1SwitchesTheScreenReaderThroughItsService) {
    start();
    openSettings();
    // The fake stands in for the platform's screen reader and records whether it is on and what it
    // was told to speak.
    engine::testing::FakeScreenReader& reader = *game.fakes().screenReader;
    ASSERT_FALSE(reader.on);
    game.press(engine::Key::A);
    game.runFrames(1);
    EXPECT_TRUE(reader.on);
    // Texts are shown as key names here, so the label is the key followed by the state in plain
    // words.
    EXPECT_EQ(game.screenReaderLabelOf("showGameSettings/AudioDescriptionButtonPressed"), "new_update39: on");
    EXPECT_EQ(game.screenReaderLabelOf("showGameSettings/SoundButtonPressed"), "sound on");
    EXPECT_EQ(game.screenReaderLabelOf("showGameSettings/loadGameStartScreen"), "BACK game_instructions54");
    // The second key works on the same switch: A turned the reader on, so F1 turns it off.
    game.press(engine::Key::F1);
    game.runFrames(1);
    EXPECT_FALSE(reader.on);
    EXPECT_TRUE(reader.spoken.empty()) << "switched without a spoken notice";
}

TEST_F(SettingsScreen, TheWindowModeEntrySwitchesTheApplicationAndShowsFixedWordsUntilTheNextRefresh) {
    start();
    engine::testing::FakeApplication& application = *game.fakes().application;
    // Set before the screen opens, so the first press has a known state to leave: true becomes
    // false, and the second press makes it true again.
    application.fullScreen = true;
    openSettings();
    EXPECT_EQ(game.textOf("showGameSettings/ScreenSize_txt"), "GAMEUPDATE1406");
    ASSERT_TRUE(game.pressButton("showGameSettings/selectScreenSize"));
    EXPECT_FALSE(application.fullScreen);
    // The press writes fixed English words in place of the translated text. With key names on, a
    // translated text would appear as its key.
    EXPECT_EQ(game.textOf("showGameSettings/ScreenSize_txt"), "Windowed Screen");
    ASSERT_TRUE(game.pressButton("showGameSettings/selectScreenSize"));
    // The recorded requests show that each press asked the application exactly once, and in which
    // order.
    EXPECT_EQ(application.fullScreenRequests, (std::vector<bool>{false, true}));
    EXPECT_EQ(game.textOf("showGameSettings/ScreenSize_txt"), "Full Screen");
    // A refresh needs the flag as well as the call below. It brings the translated entry back over
    // the fixed words.
    game.handler().showGameSettingsReloadOnce = true;
    game.context().language->updateScreenLanguage();
    EXPECT_EQ(game.textOf("showGameSettings/ScreenSize_txt"), "GAMEUPDATE1406");
}

TEST_F(SettingsScreen, TheEntriesShownFollowTheStoredGameAndTheConfiguredLinks) {
    start();
    openSettings();
    EXPECT_FALSE(game.isVisible("showGameSettings/FixGameDataLL")) << "no stored game";
    EXPECT_FALSE(game.isVisible("showGameSettings/KeyboardGO")) << "the keyboard help is not offered";
    EXPECT_TRUE(game.isVisible("showGameSettings/ScreenSizeGO"));
    EXPECT_FALSE(game.isVisible("showGameSettings/GameTutorialGO")) << "no tutorial link shipped";
    EXPECT_EQ(game.textOf("showGameSettings/PlayerID_txt"), "MULTIPL190: 0");

    newgame::build(game.handler(), countries::Syria, /*difficulty=*/2);
    game.handler().uID = 4711;
    // The entries are decided when the screen refreshes, so the new game and the new ID show only
    // after it is opened again.
    openSettings();
    EXPECT_TRUE(game.isVisible("showGameSettings/FixGameDataLL"));
    EXPECT_EQ(game.textOf("showGameSettings/PlayerID_txt"), "MULTIPL190: 4711");
}

TEST_F(SettingsScreen, OnlyConfiguredLinksShowAndOpen) {
    // The override sets the links before the scene loads. An empty link hides its entry, which is
    // why MoreGames1 is missing while MoreGames3, the only one of the seven with an address, can
    // be pressed.
    start(R"({"links.tutorialVideo": "https://example.org/tutorial",
              "links.otherGames.1": "", "links.otherGames.2": "", "links.otherGames.3": "https://example.org/three",
              "links.otherGames.4": "", "links.otherGames.5": "", "links.otherGames.6": "", "links.otherGames.7": ""})");
    openSettings();
    ASSERT_TRUE(game.isVisible("showGameSettings/GameTutorialGO"));
    ASSERT_TRUE(game.pressButton("showGameSettings/OpenGameTutorial"));
    EXPECT_FALSE(game.isVisible("showGameSettings/MoreGames1"));
    ASSERT_TRUE(game.pressButton("showGameSettings/MoreGames3"));
    // The whole list is compared, so an extra link or a second opening of the same one would fail
    // as well.
    EXPECT_EQ(game.linksOpened(),
              (std::vector<std::string>{"https://example.org/tutorial", "https://example.org/three"}));
    EXPECT_EQ(game.shownScreens(), Shown{ScreenId::showGameSettings}) << "the screen stays";
}

TEST_F(SettingsScreen, BackAndEscapeLeadToTheStartScreenAndTheEntriesOpenTheirDialogs) {
    start();
    // The repair entry is offered only with a stored game, so without this build its button could
    // not be pressed in the loop below.
    newgame::build(game.handler(), countries::Syria, /*difficulty=*/2);
    struct Case {
        const char* button;
        ScreenId target;
    };
    for (const Case& c :
         {Case{"loadGameStartScreen", ScreenId::showGameStartScreen}, Case{"ExitIcon", ScreenId::showGameStartScreen},
          Case{"loadMenuPopupLanguage", ScreenId::menuSelectLanguage},
          // The repair runs as its dialog is shown and leads on to the game.
          Case{"loadFixGameData", ScreenId::showGameMainScreen},
          Case{"loadPopupClearGameCache", ScreenId::popClearGameCache}}) {
        SCOPED_TRACE(c.button);
        // Each press leads away from the settings, so the screen is opened again for every case,
        // which also hides the target of the one before.
        openSettings();
        ASSERT_TRUE(game.pressButton(std::string("showGameSettings/") + c.button));
        EXPECT_EQ(game.shownScreens(), Shown{c.target});
    }
    // Escape is tried apart from the table because it is a key: it needs a frame to take effect,
    // and it ends on the same start screen as the back button.
    openSettings();
    game.press(engine::Key::Escape);
    game.runFrames(1);
    EXPECT_EQ(game.shownScreens(), Shown{ScreenId::showGameStartScreen});
}

}  // namespace
