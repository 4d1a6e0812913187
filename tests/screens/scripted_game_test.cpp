// A whole single-player game as a player plays it, headless, from a fixed seed on an empty data
// folder: the first run's language choice, the setup, the loading, several turns with their news,
// and then a second start of the program on the same save file, which continues the game.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "screens/base/screen_id.h"
#include "state/countries.h"
#include "state/database.h"
#include "state/random.h"
#include "state/save_manager.h"
#include "state/zimo_handler.h"
#include "support/fakes/recording_log.h"
#include "support/fakes/temp_folder.h"
#include "support/game_driver.h"
#include "turn/pass_turn_process.h"
#include "world/start_new_game.h"

namespace {

using engine::testing::GameDriver;
using Shown = std::vector<ScreenId>;

constexpr int kTurns = 3;

// The playing country's turns as the file in the folder holds them, read as the next run would.
int turnsOnDisk(const std::filesystem::path& folder, int country) {
    engine::testing::RecordingLog log;
    SaveManager saves(folder, log);
    Zimo_Handler handler;
    Database db(saves, handler);
    handler.db = &db;
    handler.getPlayingCountryDataX(country);
    return handler.TurnPassX;
}

void press(GameDriver& game, const std::string& button) { ASSERT_TRUE(game.pressButton(button)) << button; }

bool runUntilShown(GameDriver& game, ScreenId id) {
    return game.runUntil([&] { return game.shows(id); }, 30);
}

class ScriptedGame : public ::testing::Test {
protected:
    void SetUp() override { seedRandomStreams(20261227); }
};

TEST_F(ScriptedGame, ANewGameIsPlayedForSeveralTurnsAndContinuedAfterARestart) {
    engine::testing::TempFolder kept;
    std::filesystem::path saveFile;
    std::string savedDate;
    {
        GameDriver game;
        game.start();
        // First run: login 2, the entry sound, straight to the language picker.
        EXPECT_EQ(game.context().saves->PlayerSettings().login, 2);
        EXPECT_TRUE(std::find(game.soundsPlayed().begin(), game.soundsPlayed().end(), "gameenter") !=
                    game.soundsPlayed().end());
        ASSERT_EQ(game.shownScreens(), Shown{ScreenId::menuSelectLanguage});
        press(game, "menuSelectLanguage/English");
        ASSERT_EQ(game.shownScreens(), Shown{ScreenId::showGameStartScreen});
        EXPECT_EQ(game.context().saves->PlayerSettings().login, 3) << "every showing counts";

        press(game, "showGameStartScreen/loadStartSinglePlayerScreen");
        ASSERT_EQ(game.shownScreens(), Shown{ScreenId::showGameStartSinglePlayerScreen});
        EXPECT_FALSE(game.isVisible("showGameStartSinglePlayerScreen/continue_playing")) << "nothing to continue";
        press(game, "showGameStartSinglePlayerScreen/loadGameStartNewSinglePlayer");
        ASSERT_EQ(game.shownScreens(), Shown{ScreenId::showGameStartNewSinglePlayer});

        press(game, "showGameStartNewSinglePlayer/loadMenuSelectCountry");
        ASSERT_EQ(game.shownScreens(), Shown{ScreenId::menuSelectCountry});
        press(game, "menuSelectCountry/selectCountry5");
        ASSERT_EQ(game.shownScreens(), Shown{ScreenId::showGameStartNewSinglePlayer});
        press(game, "showGameStartNewSinglePlayer/loadMenuSelectDifficulty");
        press(game, "menuSelectDifficulty/selectedDifficulty2");
        ASSERT_EQ(game.shownScreens(), Shown{ScreenId::showGameStartNewSinglePlayer});
        press(game, "showGameStartNewSinglePlayer/startSinglePlayerGame");
        ASSERT_EQ(game.shownScreens(), Shown{ScreenId::showGameStartNewLoading});

        // The builder fills the tables while the bar rises to 354; then the turn opens.
        ASSERT_TRUE(runUntilShown(game, ScreenId::popEnterGameMessage));
        EXPECT_EQ(StartNewGame::shownProgress, 0) << "set back before it left";
        EXPECT_EQ(game.shownScreens(), Shown{ScreenId::popEnterGameMessage});
        press(game, "popEnterGameMessage/ExitIcon");
        ASSERT_EQ(game.shownScreens(), Shown{ScreenId::showGameMainScreen});
        EXPECT_EQ(game.handler().PlayerIDX, countries::Syria);
        EXPECT_TRUE(game.screenObject(ScreenId::showGameMainScreen).find("Map")->activeInHierarchy());

        saveFile = game.saveFile();
        for (int turn = 1; turn <= kTurns; ++turn) {
            SCOPED_TRACE("turn " + std::to_string(turn));
            press(game, "showGameMainScreen/passTurnClicked");
            ASSERT_TRUE(game.shows(ScreenId::showGamePassTurn));
            ASSERT_TRUE(runUntilShown(game, ScreenId::showGameNewsEconomy));
            EXPECT_EQ(PassTurnProcess::shownProgress, 0) << "set back before it left";
            EXPECT_EQ(turnsOnDisk(saveFile.parent_path(), countries::Syria), turn + 1) << "the new turn is in the file";

            // The economy news page leads back to the chooser, the chooser to the turn's summary.
            game.press(engine::Key::Escape);
            ASSERT_EQ(game.shownScreens(), Shown{ScreenId::menuSelectNews});
            press(game, "menuSelectNews/selectedOption1");
            ASSERT_EQ(game.shownScreens(), Shown{ScreenId::popEnterGameMessage});
            press(game, "popEnterGameMessage/ExitIcon");
            ASSERT_EQ(game.shownScreens(), Shown{ScreenId::showGameMainScreen});
            EXPECT_EQ(game.handler().TurnPassX, turn + 1);
        }
        savedDate = game.textOf("showGameMainScreen/mTurn");
        EXPECT_FALSE(savedDate.empty());
        std::filesystem::copy_file(saveFile, kept.path() / SaveManager::kFileName);
    }
    saveFile = kept.path() / SaveManager::kFileName;

    // The program starts again on the same file.
    GameDriver again;
    again.useSaveFile(saveFile);
    again.start();
    EXPECT_EQ(again.context().saves->PlayerSettings().login, 4);
    ASSERT_EQ(again.shownScreens(), Shown{ScreenId::showGameStartScreen});
    press(again, "showGameStartScreen/loadStartSinglePlayerScreen");
    ASSERT_TRUE(again.isVisible("showGameStartSinglePlayerScreen/continue_playing"));
    press(again, "showGameStartSinglePlayerScreen/continue_playing");
    ASSERT_EQ(again.shownScreens(), Shown{ScreenId::popEnterGameMessage});
    press(again, "popEnterGameMessage/ExitIcon");
    ASSERT_EQ(again.shownScreens(), Shown{ScreenId::showGameMainScreen});
    EXPECT_EQ(again.handler().PlayerIDX, countries::Syria);
    EXPECT_EQ(again.handler().TurnPassX, kTurns + 1);
    EXPECT_EQ(again.textOf("showGameMainScreen/mTurn"), savedDate);
}

}  // namespace
