// What the single-player entry does to the game, without a scene: the entries the store allows,
// the resets before a new game and the restore of the backup copy.
#include "screens/start/single_player_entry.h"

#include <gtest/gtest.h>

#include <memory>

#include "state/sample_documents.h"
#include "state/state_fixture.h"
#include "turn/general_news_page_flag.h"

namespace {

using SinglePlayerEntry = StateFixture;

void storeHotSeatGame(Database& db) {
    auto seats = std::make_shared<TblHotSeatPlayers>();
    seats->hotSeatID = 1;
    db.addHotSeatPlayersData(seats);
}

TEST_F(SinglePlayerEntry, OffersWhatTheStoreHolds) {
    struct Case {
        const char* what;
        bool game, hotSeat, backup, highScore;
        SinglePlayerEntries expected;
    };
    const Case cases[] = {
        {"nothing stored", false, false, false, false, {false, false, false}},
        {"a single-player game", true, false, false, false, {true, false, false}},
        {"a hot-seat game", true, true, false, false, {false, false, false}},
        {"a backup copy", false, false, true, false, {false, true, false}},
        {"high scores", false, false, false, true, {false, false, true}},
        {"everything", true, false, true, true, {true, true, true}},
    };
    for (const Case& c : cases) {
        saves.saveData() = SaveData{};
        if (c.game) saves.game() = sample::playableGame();
        if (c.hotSeat) storeHotSeatGame(db);
        if (c.backup) saves.saveData().backupGameState = sample::playableGame();
        if (c.highScore) db.addHighScore(std::make_shared<TblHighScore>(1, 5, 100, 2, 2, 30, 900));
        const SinglePlayerEntries got = singlePlayerEntries(db);
        EXPECT_EQ(got.continuePlaying, c.expected.continuePlaying) << c.what;
        EXPECT_EQ(got.loadPlaying, c.expected.loadPlaying) << c.what;
        EXPECT_EQ(got.score, c.expected.score) << c.what;
        EXPECT_EQ(hasStoredGame(db), c.game) << c.what;
    }
}

// Both ways into a new game's setup clear the seats and settings and empty the game in memory;
// only the way with nothing stored also forgets the scenario and the custom-scenario markers.
TEST_F(SinglePlayerEntry, NewGameResetsKeepTheScenarioOnlyWhenDecliningToContinue) {
    for (bool declined : {false, true}) {
        saves.saveData() = SaveData{};
        saves.game() = sample::playableGame();
        ASSERT_TRUE(saves.Save());
        handler.gameScenario = 100;
        handler.customScenarioChange = 3;
        handler.customScenarioSet = 4;
        handler.typeOfGamePlaying = 2;
        handler.selectScreenForCountryID = 5;
        handler.selectedDifficultyDone = 3;
        handler.hotSeatID = 1;
        handler.countrySelect(2) = 7;
        handler.custom1 = 4;
        handler.custom15 = 9;

        if (declined)
            discardStoredGameForNewOne(handler, db);
        else
            prepareNewSinglePlayerGame(handler, db);

        EXPECT_EQ(handler.typeOfGamePlaying, 1);
        EXPECT_EQ(handler.selectScreenForCountryID, 1);
        EXPECT_EQ(handler.selectedDifficultyDone, 0);
        EXPECT_EQ(handler.hotSeatID, 0);
        EXPECT_EQ(handler.countrySelect(2), 0);
        EXPECT_EQ(handler.custom1, 0);
        EXPECT_EQ(handler.custom15, 0);
        EXPECT_EQ(handler.gameScenario, declined ? 100 : 0);
        EXPECT_EQ(handler.customScenarioChange, declined ? 3 : 0);
        EXPECT_EQ(handler.customScenarioSet, declined ? 4 : 0);
        EXPECT_EQ(db.verifyPlayingGame(), 0);
        ASSERT_EQ(saves.game().tblSandbox.size(), 1u);
        EXPECT_EQ(saves.game().tblSandbox[0]->sandData[0], 0);
        // The file keeps the stored game until the next save of the whole document.
        EXPECT_EQ(fileDocument().gameState.tblCountry.size(), 18u);
    }
}

class BackupLoad : public StateFixture {
protected:
    BackupLoad() {
        // The backup was saved with aggressiveness 2 and budgets of 20, custom10 stored as 7.
        GameStateData backup = sample::playableGame();
        backup.tblSandbox[0]->sandData[9] = 7;
        saves.saveData().backupGameState = backup;
        saves.game() = GameStateData{};
    }
};

// After a restart the copy taken at saving is all 0: the restored record stands.
TEST_F(BackupLoad, AfterARestartTheRestoredSettingsStand) {
    loadGameFromBackupCopy(handler, db);
    EXPECT_EQ(db.verifyPlayingGame(), 17);
    EXPECT_EQ(handler.custom1, 2);
    EXPECT_EQ(handler.custom2, 20);
    EXPECT_EQ(handler.custom6, 20);
    EXPECT_EQ(handler.custom10, 7);
    EXPECT_EQ(handler.gameScenario, 0);
    EXPECT_TRUE(handler.loadActivated);
    const SaveData file = fileDocument();
    EXPECT_EQ(file.gameState.tblCountry.size(), 18u);
    ASSERT_EQ(file.gameState.tblSandbox.size(), 1u);
    EXPECT_EQ(file.gameState.tblSandbox[0]->sandData[0], 2);
    // The backup itself stays.
    EXPECT_EQ(db.verifyIfHaveBackup(), 18);
}

// Without a restart the settings of the moment of saving win, custom10 excepted; the scenario
// comes from the copy's tenth value.
TEST_F(BackupLoad, TheCopyTakenAtSavingWinsExceptCustom10) {
    for (int n = 1; n <= 15; ++n) handler.customBackup(n) = 30 + n;
    loadGameFromBackupCopy(handler, db);
    EXPECT_EQ(handler.custom1, 31);
    EXPECT_EQ(handler.custom9, 39);
    EXPECT_EQ(handler.custom10, 7);
    EXPECT_EQ(handler.gameScenario, 40);
    EXPECT_EQ(handler.custom11, 41);
    EXPECT_EQ(handler.custom15, 45);
    ASSERT_EQ(saves.game().tblSandbox.size(), 1u);
    const IntArray& stored = saves.game().tblSandbox[0]->sandData;
    EXPECT_EQ(stored[0], 31);
    EXPECT_EQ(stored[9], 7);
    EXPECT_EQ(stored[14], 45);
    EXPECT_EQ(fileDocument().gameState.tblSandbox[0]->sandData[0], 31);
}

// Continuing the stored game or loading the backup copy takes the news of its turn afresh, as a
// turn pass does: new markers at the news chooser's next showing, the general page's rows dropped.
TEST_F(BackupLoad, EnteringAStoredGameTakesItsNewsAfresh) {
    for (const bool load : {false, true}) {
        SCOPED_TRACE(load ? "load" : "continue");
        handler.loadNews = false;
        GeneralNewsPageFlags::clearData = false;
        if (load)
            loadGameFromBackupCopy(handler, db);
        else
            continueStoredGame(handler);
        EXPECT_TRUE(handler.loadNews);
        EXPECT_TRUE(GeneralNewsPageFlags::clearData);
    }
}

// One value of the copy above 0 is enough for the copy to win.
TEST_F(BackupLoad, OneCopiedValueIsEnough) {
    handler.customBackup(12) = 3;
    loadGameFromBackupCopy(handler, db);
    EXPECT_EQ(handler.custom1, 0);
    EXPECT_EQ(handler.custom12, 3);
    EXPECT_EQ(handler.custom10, 7);
}

}  // namespace
