// The maintenance dialogs in a driven game: the repair dialog, clearing the cache, the exit
// question and the update dialog.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/game_object.h"
#include "engine/services/small_file.h"
#include "screens/maintenance/pop_update_game.h"
#include "screens/scene/screen_table.h"
#include "state/config_keys.h"
#include "state/configuration.h"
#include "state/database.h"
#include "state/json_form.h"
#include "state/random.h"
#include "state/save_manager.h"
#include "state/zimo_handler.h"
#include "support/game_driver.h"
#include "support/new_game.h"

namespace {

using engine::testing::GameDriver;

// Drives the real screens of a started game: a test prepares the game's state, opens a dialog with
// open(), presses its buttons or Back, and checks the screen that follows along with the database
// or the file on disk.
class MaintenanceDialogs : public ::testing::Test {
protected:
    MaintenanceDialogs() { game.start(GameDriver::Texts::KeyNames); }

    Database& db() { return *game.context().db; }
    SaveManager& saves() { return *game.context().saves; }
    void newGame() {
        // A fixed seed before the build gives each test the same new game.
        seedRandomStreams(1);
        newgame::build(game.handler(), /*country=*/5, /*difficulty=*/2);
    }
    // As an opener does: the flag set, the dialog shown, the opener hidden.
    void open(ScreenId id) {
        // The shown screens are noted before the dialog joins them, and hidden only once it is up.
        // The dialog itself is passed over in case it was already showing. The frame at the end
        // gives it time to refresh, so a test that opens a dialog finds its first frame already
        // done.
        const auto openers = game.shownScreens();
        game.handler().*screenRow(id).flag = true;
        game.screenObject(id).setActive(true);
        for (ScreenId shown : openers)
            if (shown != id) game.screenObject(shown).setActive(false);
        game.runFrames(1);
    }
    std::string fileText() {
        std::error_code ec;
        return engine::readSmallFile(game.saveFile(), ec);
    }
    // Reads what is on disk and not what is in memory, so it shows only what has been saved. Text
    // that cannot be parsed fails the test with the parser's message.
    SaveData fileDocument() {
        SaveData document;
        std::string error;
        EXPECT_TRUE(parseSaveData(fileText(), document, error)) << error;
        return document;
    }
    // A failed ASSERT in here ends this helper but not the test that called it.
    void addCustomScenario() {
        auto row = std::make_shared<TblCustomScenario>();
        row->CustomScenarioSaveSet1 = 1;
        row->CustomScenarioSaveName1 = "Gulf";
        ASSERT_TRUE(db().addCustomScenarioData(row));
    }

    GameDriver game;
};

// --- repair -------------------------------------------------------------------------------------

TEST_F(MaintenanceDialogs, TheRepairRunsWhileTheWaitingMessageShowsAndThenTheMainScreenOpens) {
    newGame();
    // One blockade serves as the mark of the repair: it is gone as soon as the repair has run.
    db().getBlockadeData().at(0)->BlockadeData[3] = 1;
    open(ScreenId::popFixGameData);

    // open() has already run one frame, and the repair is done in it while the dialog still shows
    // its waiting message. The main screen comes only with the next frame, so the message is on
    // screen for a while.
    EXPECT_EQ(db().getBlockadeData().at(0)->BlockadeData[3], 0) << "repaired by the refresh";
    EXPECT_EQ(game.textOf("popFixGameData/popTitle"), "fix_game_data1");
    EXPECT_EQ(game.textOf("popFixGameData/popMessage"), "pass_turn12 pass_turn13");
    EXPECT_EQ(game.textOf("popFixGameData/closeButton"), "MULTIPL22");
    game.runFrames(1);
    EXPECT_TRUE(game.shows(ScreenId::showGameMainScreen));
    EXPECT_FALSE(game.shows(ScreenId::popFixGameData));
}

TEST_F(MaintenanceDialogs, WithoutAGameTheRepairDialogWaitsAndLeadsBackToTheSettings) {
    open(ScreenId::popFixGameData);
    // With a game the dialog leaves after one more frame; five frames without one show that it
    // does not leave by itself.
    game.runFrames(5);
    EXPECT_TRUE(game.shows(ScreenId::popFixGameData));
    game.press(engine::Key::Escape);
    EXPECT_TRUE(game.shows(ScreenId::showGameSettings));

    // Opened a second time, now from the settings, so that the exit icon is tried as well as the
    // Back key.
    open(ScreenId::popFixGameData);
    EXPECT_TRUE(game.pressButton("popFixGameData/ExitIcon"));
    EXPECT_TRUE(game.shows(ScreenId::showGameSettings));
}

// --- clearing the cache ----------------------------------------------------------------------------

TEST_F(MaintenanceDialogs, ClearingDeletesTheScenariosBeforeItsOneWrite) {
    newGame();
    // A backup and a high score are added so that the test can tell clearing the game from
    // emptying the whole file.
    ASSERT_TRUE(db().copyDataToBackupTables());
    ASSERT_TRUE(game.handler().addHighScoreData(5, 100, 2, 2, 40, 900));
    addCustomScenario();
    // The scenario must already be on disk, or its absence after the clearing would prove nothing.
    ASSERT_FALSE(fileDocument().tblCustomScenario.empty());
    open(ScreenId::popClearGameCache);
    EXPECT_EQ(game.textOf("popClearGameCache/Title"), "clear_game_cache1");
    EXPECT_EQ(game.textOf("popClearGameCache/popMessage"), "clear_game_cache2");

    ASSERT_TRUE(game.pressButton("popClearGameCache/clickYes"));

    EXPECT_TRUE(game.shows(ScreenId::showGameSettings));
    // What quitting now would leave: the file as the clearing wrote it.
    const SaveData file = fileDocument();
    // The scenarios and the game have to be gone from the same written file. Scenarios deleted
    // after the write would still be found here.
    EXPECT_TRUE(file.tblCustomScenario.empty());
    EXPECT_TRUE(file.gameState.tblCountry.empty());
    EXPECT_TRUE(file.gameState.tblRelations.empty());
    EXPECT_FALSE(file.backupGameState.tblCountry.empty()) << "the backup game stays";
    EXPECT_EQ(file.tblHighScore.size(), 1u) << "the high scores stay";
    // The database in memory agrees with the file: no game is being played any more.
    EXPECT_EQ(db().verifyPlayingGame(), 0);
}

TEST_F(MaintenanceDialogs, ClearingWithoutAGameStillDeletesTheScenariosAndWrites) {
    // Only a scenario is there, with no game built, so the deletion and the write must not depend
    // on a game under way.
    addCustomScenario();
    open(ScreenId::popClearGameCache);
    ASSERT_TRUE(game.pressButton("popClearGameCache/clickYes"));
    EXPECT_TRUE(fileDocument().tblCustomScenario.empty());
    EXPECT_TRUE(game.shows(ScreenId::showGameSettings));
}

TEST_F(MaintenanceDialogs, NoKeepsTheGameAndLeadsBackToTheSettings) {
    newGame();
    addCustomScenario();
    open(ScreenId::popClearGameCache);
    ASSERT_TRUE(game.pressButton("popClearGameCache/clickNo"));
    EXPECT_TRUE(game.shows(ScreenId::showGameSettings));
    // Both halves of what Yes would have removed are still there, the game and the scenario.
    EXPECT_GT(db().verifyPlayingGame(), 0);
    EXPECT_EQ(db().checkCustomScenarioTable(), 1);
}

// --- exit -------------------------------------------------------------------------------------------

TEST_F(MaintenanceDialogs, ExitQuitsThroughTheApplicationAndSavesNothing) {
    // Leaves memory and file different. If quitting saved, the sound setting would reach the disk
    // and the text compared at the end would no longer match.
    saves().PlayerSettings().sound = !saves().PlayerSettings().sound;  // changed, not saved
    const std::string before = fileText();
    open(ScreenId::popExitGame);
    EXPECT_EQ(game.textOf("popExitGame/Title"), "MULTIPL92");
    EXPECT_EQ(game.textOf("popExitGame/popMessage"), "MULTIPL91");
    EXPECT_EQ(game.textOf("popExitGame/clickYes/Label"), "MULTIPL93");
    EXPECT_EQ(game.textOf("popExitGame/clickNo/Label"), "MULTIPL94");

    ASSERT_TRUE(game.pressButton("popExitGame/clickYes"));

    // The request is seen at both ends, by the fake application and by the engine's own flag.
    EXPECT_TRUE(game.fakes().application->quitCalled);
    EXPECT_TRUE(game.engine().quitRequested());
    EXPECT_EQ(fileText(), before);
}

TEST_F(MaintenanceDialogs, ExitsNoLeadsToTheStartScreenWhicheverScreenAsked) {
    // The question is asked from the multiplayer screen, yet No leads to the start screen and not
    // back to where it was asked.
    open(ScreenId::showGameStartMultiPlayerScreenNew);
    open(ScreenId::popExitGame);
    ASSERT_TRUE(game.pressButton("popExitGame/clickNo"));
    EXPECT_TRUE(game.shows(ScreenId::showGameStartScreen));
    EXPECT_FALSE(game.fakes().application->quitCalled);
}

// --- update -----------------------------------------------------------------------------------------

TEST_F(MaintenanceDialogs, UpdateOpensTheStorePageAsOftenAsAskedAndStays) {
    open(ScreenId::popUpdateGame);
    EXPECT_EQ(game.textOf("popUpdateGame/Title"), popUpdateGame::kTitle);
    EXPECT_EQ(game.textOf("popUpdateGame/clickYes/Label"), popUpdateGame::kYes);
    const std::string store = game.context().config->text(ConfigKeys::storePage);
    // Without a configured page the comparison below would only match empty links with each other.
    ASSERT_FALSE(store.empty());

    // Pressed twice to show that the dialog neither closes nor uses up its button: each press
    // opens the page once more.
    ASSERT_TRUE(game.pressButton("popUpdateGame/clickYes"));
    ASSERT_TRUE(game.pressButton("popUpdateGame/clickYes"));

    EXPECT_EQ(game.linksOpened(), (std::vector<std::string>{store, store}));
    EXPECT_TRUE(game.shows(ScreenId::popUpdateGame));
    ASSERT_TRUE(game.pressButton("popUpdateGame/clickNo"));
    EXPECT_TRUE(game.shows(ScreenId::showGameStartScreen));
}

}  // namespace
