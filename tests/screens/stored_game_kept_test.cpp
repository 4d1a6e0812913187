// A stored single-player game, played as a player plays it and then stored by its turn, survives a
// look at online play (no server) and at the hot-seat entry: back at the start, and in the file
// after every way out of the program, Continue brings back exactly the tables that were stored.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/backend/headless_backend.h"
#include "engine/core/input.h"
#include "screens/base/screen_id.h"
#include "state/countries.h"
#include "state/database.h"
#include "state/json_form.h"
#include "state/random.h"
#include "state/reply_unused.h"
#include "state/save_manager.h"
#include "state/zimo_handler.h"
#include "support/fakes/recording_log.h"
#include "support/fakes/temp_folder.h"
#include "support/game_driver.h"

namespace {

using engine::testing::GameDriver;
using Shown = std::vector<ScreenId>;

// The ASSERT macros need a function that returns void. A failure ends this helper and not its
// caller, and the message names the button that could not be pressed.
void press(GameDriver& game, const std::string& button) { ASSERT_TRUE(game.pressButton(button)) << button; }

// The running game's tables as the file in the folder holds them.
std::string storedTables(const std::filesystem::path& folder) {
    // A save manager of its own reads the file afresh, so the result shows what is on the disk and
    // owes nothing to a running game's memory.
    engine::testing::RecordingLog log;
    SaveManager saves(folder, log);
    return toJsonText(saves.game());
}

// The same text form as storedTables gives, so tables in memory and tables in a file can be
// compared as strings.
std::string runningTables(GameDriver& game) { return toJsonText(game.context().saves->game()); }

class StoredGameKept : public ::testing::Test {
protected:
    // One game for every test: set up, built and played for a turn, which stores it.
    static void SetUpTestSuite() {
        // The streams are seeded before the game is built, so each run of the tests draws the same
        // numbers for it.
        seedRandomStreams(20261229);
        folder_ = new engine::testing::TempFolder;
        GameDriver game;
        game.start(GameDriver::Texts::KeyNames);
        press(game, "menuSelectLanguage/English");
        press(game, "showGameStartScreen/loadStartSinglePlayerScreen");
        press(game, "showGameStartSinglePlayerScreen/loadGameStartNewSinglePlayer");
        press(game, "showGameStartNewSinglePlayer/loadMenuSelectCountry");
        press(game, "menuSelectCountry/selectCountry5");
        press(game, "showGameStartNewSinglePlayer/loadMenuSelectDifficulty");
        press(game, "menuSelectDifficulty/selectedDifficulty2");
        press(game, "showGameStartNewSinglePlayer/startSinglePlayerGame");
        // Building the game can take many frames. The wait ends as soon as the message shows, and
        // 30 bounds it if the message never comes.
        ASSERT_TRUE(game.runUntil([&] { return game.shows(ScreenId::popEnterGameMessage); }, 30));
        press(game, "popEnterGameMessage/ExitIcon");
        // Passing the turn is what writes the game to the file. The wait for the news screen below
        // makes sure that the turn is through before the file is copied.
        press(game, "showGameMainScreen/passTurnClicked");
        ASSERT_TRUE(game.runUntil([&] { return game.shows(ScreenId::showGameNewsEconomy); }, 30));
        // The copy is taken while the driver still exists, and the tests then start from this file
        // instead of from a game built anew.
        std::filesystem::copy_file(game.saveFile(), folder_->path() / SaveManager::kFileName);
    }
    static void TearDownTestSuite() {
        delete folder_;
        folder_ = nullptr;
    }

    void SetUp() override {
        // A failed assertion in the suite's setup can leave the folder or the file incomplete, so
        // each test checks the folder first.
        ASSERT_NE(folder_, nullptr);
        stored_ = storedTables(folder_->path());
        // Without this check two empty texts would compare as equal, and the tests would pass with
        // no game stored at all.
        ASSERT_NE(stored_.find("\"tblCountry\""), std::string::npos);
    }

    // The program started on the stored game, at its start screen.
    void startOnStoredGame(GameDriver& game) {
        // The save file has to be named before the start, because the start loads it and counts
        // its showing.
        game.useSaveFile(folder_->path() / SaveManager::kFileName);
        game.start(GameDriver::Texts::KeyNames);
        ASSERT_EQ(game.shownScreens(), Shown{ScreenId::showGameStartScreen});
    }

    // Continue from the single-player hub: the turn opens on exactly the stored tables.
    void continueStoredGame(GameDriver& game) {
        press(game, "showGameStartScreen/loadStartSinglePlayerScreen");
        ASSERT_TRUE(game.isVisible("showGameStartSinglePlayerScreen/continue_playing"));
        press(game, "showGameStartSinglePlayerScreen/continue_playing");
        ASSERT_EQ(game.shownScreens(), Shown{ScreenId::popEnterGameMessage});
        // The comparison is made while the message is still open, before the player can do
        // anything that changes the tables.
        EXPECT_EQ(runningTables(game), stored_);
        press(game, "popEnterGameMessage/ExitIcon");
        ASSERT_EQ(game.shownScreens(), Shown{ScreenId::showGameMainScreen});
        // The setup chose country 5 and passed one turn, so the continued game has to be Syria's
        // with TurnPassX at 2.
        EXPECT_EQ(game.handler().PlayerIDX, countries::Syria);
        EXPECT_EQ(game.handler().TurnPassX, 2);
    }

    // The folder is shared by all tests of the suite, so it is static and lives from
    // SetUpTestSuite to TearDownTestSuite. The text below is read again for each test.
    static engine::testing::TempFolder* folder_;
    std::string stored_;
};

// A static member that is not inline needs this definition outside the class.
engine::testing::TempFolder* StoredGameKept::folder_ = nullptr;

// The online hub with no server: its connection message, closed, leads to the start screen.
void lookAtOnlinePlay(GameDriver& game) {
    press(game, "showGameStartScreen/multiplayer_button");
    press(game, "showGameStartMultiPlayerScreenNew/loadGameStartNewMultiPlayerOnline");
    ASSERT_EQ(game.shownScreens(), Shown{ScreenId::showGameStartMultiPlayerOnlineScreen});
    EXPECT_EQ(game.context().db->verifyPlayingGame(), 0) << "the hub works without the game's tables";
    game.runFrames(1);  // the connect goes out
    // The failure is put in place of a server's answer, and only after the connect has gone out.
    // The next frame reads it and opens the error message.
    game.handler().multiplayerCheckUnused = ReplyUnused::connectionFailure;
    game.runFrames(1);
    ASSERT_EQ(game.shownScreens(), Shown{ScreenId::popErrorShow});
    press(game, "popErrorShow/ExitIcon");
    ASSERT_EQ(game.shownScreens(), Shown{ScreenId::showGameStartScreen});
}

// The hot-seat entry with no hot-seat game stored opens the empty setup.
void openHotSeatSetup(GameDriver& game) {
    press(game, "showGameStartScreen/multiplayer_button");
    press(game, "showGameStartMultiPlayerScreenNew/loadGameStartNewMultiPlayerHotSeat");
    ASSERT_EQ(game.shownScreens(), Shown{ScreenId::showGameStartNewMultiplayer});
    // The single-player tables are gone from memory at this point, so what Continue brings back
    // later has to come from the file.
    EXPECT_EQ(game.context().db->verifyPlayingGame(), 0) << "the setup starts from empty tables";
    EXPECT_EQ(game.handler().custom2, 0) << "and from no custom-game settings";
}

TEST_F(StoredGameKept, ALookAtOnlineAndAtHotSeatPlayLeavesTheStoredGameToContinue) {
    GameDriver game;
    startOnStoredGame(game);
    lookAtOnlinePlay(game);
    // The file is compared after each look and not just at the end, so a failure tells which of
    // the two screens changed it.
    EXPECT_EQ(storedTables(game.saveFile().parent_path()), stored_);
    openHotSeatSetup(game);
    press(game, "showGameStartNewMultiplayer/ExitIcon");
    ASSERT_EQ(game.shownScreens(), Shown{ScreenId::showGameStartScreen});
    EXPECT_EQ(storedTables(game.saveFile().parent_path()), stored_);
    continueStoredGame(game);
}

TEST_F(StoredGameKept, EveryWayOutOfTheProgramAfterALookKeepsTheStoredGame) {
    // Expects the game on its start screen with no Back press counted yet, as two presses are what
    // opens the dialog.
    const auto exitByEscapeTwice = [](GameDriver& game) {
        game.press(engine::Key::Escape);
        game.press(engine::Key::Escape);
        ASSERT_TRUE(game.shows(ScreenId::popExitGame));
        press(game, "popExitGame/clickYes");
    };
    const auto closeWindow = [](GameDriver& game) {
        game.backend().requestClose();
        // The request alone ends nothing; the program meets it in the next frame.
        game.runFrames(1);
    };
    // The two steps are kept as std::function, so a case can take either a named helper or a
    // lambda written in place.
    struct Case {
        const char* what;
        std::function<void(GameDriver&)> look;
        std::function<void(GameDriver&)> leave;
    };
    const std::vector<Case> cases{
        {"the window closed on the hot-seat setup", openHotSeatSetup, closeWindow},
        {"the window closed on the online hub",
         [](GameDriver& game) {
             press(game, "showGameStartScreen/multiplayer_button");
             press(game, "showGameStartMultiPlayerScreenNew/loadGameStartNewMultiPlayerOnline");
         },
         closeWindow},
        {"Escape from the hot-seat setup, then Escape twice and the exit dialog",
         [](GameDriver& game) {
             openHotSeatSetup(game);
             game.press(engine::Key::Escape);
             ASSERT_EQ(game.shownScreens(), Shown{ScreenId::showGameStartScreen});
         },
         exitByEscapeTwice},
        {"the online hub, then Escape twice and the exit dialog", lookAtOnlinePlay, exitByEscapeTwice},
        {"the exit dialog's No after the hub, then the window closed",
         [&](GameDriver& game) {
             lookAtOnlinePlay(game);
             game.press(engine::Key::Escape);
             game.press(engine::Key::Escape);
             // Answering No returns to the start screen, and closing the window from there is one
             // more way out to test.
             press(game, "popExitGame/clickNo");
             ASSERT_EQ(game.shownScreens(), Shown{ScreenId::showGameStartScreen});
         },
         closeWindow},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Declared outside the inner block, so the copied file outlives the driver that wrote it.
        engine::testing::TempFolder left;
        {
            GameDriver game;
            startOnStoredGame(game);
            c.look(game);
            c.leave(game);
            // Makes sure that the way out really ended the program; otherwise the file would be
            // judged in the middle of a session.
            EXPECT_TRUE(game.engine().quitRequested());
            std::filesystem::copy_file(game.saveFile(), left.path() / SaveManager::kFileName);
        }
        // The file is checked twice: here as text, and below by a new game that loads it and
        // continues.
        EXPECT_EQ(storedTables(left.path()), stored_);
        GameDriver again;
        again.useSaveFile(left.path() / SaveManager::kFileName);
        again.start(GameDriver::Texts::KeyNames);
        continueStoredGame(again);
    }
}

}  // namespace
