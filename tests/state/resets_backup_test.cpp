// Turn resets, emptying a game and the backup copy.
#include <gtest/gtest.h>

#include "sample_documents.h"
#include "state_fixture.h"

namespace {

using Resets = StateFixture;

TEST_F(Resets, SinglePlayerTurnRecreatesMarkersAndEmptiesTheTurnTables) {
    saves.game() = sample::playableGame();
    // A spy marker, a loser and a power row are put in first, so that the checks below see them
    // cleared and not merely absent.
    db.getSpyOPID(3)[0]->SpyCIDData[4] = 1;
    db.addLoserData(std::make_shared<TblLosers>(4, 10001));
    db.addPower(std::make_shared<TblPower>(1, 5, 1, 0, 1));
    db.readyPassTurn();
    auto& g = saves.game();
    // The sample game has 17 rows in these tables, for countries 1 to 17. The reset leaves 18,
    // with one for id 0, so a row's index equals its country id afterwards.
    ASSERT_EQ(g.tblSpyOP.size(), 18u);
    ASSERT_EQ(g.tblWarOP.size(), 18u);
    ASSERT_EQ(g.tblRelationsActions.size(), 18u);
    for (int id = 0; id <= 17; ++id) {
        EXPECT_EQ(g.tblSpyOP[id]->SOPPlayerID, id);
        EXPECT_EQ(g.tblWarOP[id]->WOPPlayerID, id);
        EXPECT_EQ(g.tblRelationsActions[id]->RAPlayerID, id);
    }
    EXPECT_EQ(db.getSpyOPID(3)[0]->SpyCIDData[4], 0);
    // Arrays are handles that can be shared. If one blank array served both tables, marking a spy
    // operation would also mark a war operation.
    EXPECT_FALSE(g.tblSpyOP[1]->SpyCIDData.sameArrayAs(g.tblWarOP[1]->WarCIDData));
    EXPECT_TRUE(g.tblEconomyNews.empty());
    EXPECT_TRUE(g.tblWarNews.empty());
    EXPECT_TRUE(g.tblPower.empty());
    EXPECT_TRUE(g.tblLosers.empty());
    EXPECT_EQ(g.tblCountry.size(), 18u);
    EXPECT_EQ(g.tblSandbox.size(), 1u);
}

TEST_F(Resets, WorldTurnRemovesTheNewsOfOneTurnOnly) {
    for (int turn : {3, 4, 5}) {
        db.addGeneralNews(std::make_shared<TblGeneralNews>(turn, 1, 1, 1, turn));
        db.addEconomyNews(std::make_shared<TblEconomyNews>(turn, 1, 1, 1, 1, 1, 0, turn));
    }
    db.addPower(std::make_shared<TblPower>(1, 5, 1, 0, 1));
    // Only turn 4 goes; the news of turns 3 and 5 stays, in its old order.
    db.readyPassTurnMultiplayer2(4);
    ASSERT_EQ(saves.game().tblGeneralNews.size(), 2u);
    EXPECT_EQ(saves.game().tblGeneralNews[0]->NewsTurnNumber, 3);
    EXPECT_EQ(saves.game().tblGeneralNews[1]->NewsTurnNumber, 5);
    EXPECT_EQ(saves.game().tblEconomyNews.size(), 2u);
    // Two rows are left and the answer is 5: it follows the numbers the rows carry and not how
    // many rows there are.
    EXPECT_EQ(db.countEconomyNews(), 5);
    // The power table outlives this step and is emptied by the next one, so a world turn needs
    // both calls.
    EXPECT_EQ(saves.game().tblPower.size(), 1u);
    db.readyPassTurnMultiplayer3();
    EXPECT_TRUE(saves.game().tblPower.empty());
}

TEST_F(Resets, EmptyingAGameKeepsSandboxOnlineCachesAndBackup) {
    saves.game() = sample::playableGame();
    saves.saveData().backupGameState = sample::playableGame();
    db.emptyPlayersData();
    EXPECT_EQ(db.verifyPlayingGame(), 0);
    EXPECT_TRUE(saves.game().tblBorders.empty());
    ASSERT_EQ(saves.game().tblSandbox.size(), 1u);
    // The value 2 is the sample's own first setting, so the row was kept and not replaced by a
    // blank one.
    EXPECT_EQ(saves.game().tblSandbox[0]->sandData[0], 2);
    EXPECT_EQ(saves.game().tblMultiplayerFriends.size(), 1u);
    // The answer is the number of countries in the backup: 18 with the placeholder, 0 when there
    // is none.
    EXPECT_EQ(db.verifyIfHaveBackup(), 18);
}

TEST_F(Resets, BackupCopySharesNothingWithTheRunningGame) {
    saves.game() = sample::playableGame();
    ASSERT_TRUE(db.copyDataToBackupTables());
    EXPECT_EQ(db.verifyIfHaveBackup(), 18);
    // Both an array entry and a plain field are changed, since a copy that made new rows but
    // shared their arrays would pass on Land and fail on PlayerData.
    db.getPlayerDataID(5)[0]->PlayerData[1] = 7;
    db.getPlayerDataID(5)[0]->Land = 1;
    EXPECT_EQ(saves.saveData().backupGameState.tblCountry[5]->PlayerData[1], 5'000'000'005LL);
    EXPECT_EQ(saves.saveData().backupGameState.tblCountry[5]->Land, 5000);
    // The file holds the new backup after the one write.
    EXPECT_EQ(fileDocument().backupGameState.tblCountry.size(), 18u);

    // The copy must be just as deep on the way back, or playing on after a restore would alter the
    // backup.
    ASSERT_TRUE(db.loadDataFromBackupTables());
    auto listedBefore = db.getPlayerDataID(5)[0];
    EXPECT_EQ(listedBefore->Land, 5000);
    listedBefore->Land = 2;
    EXPECT_EQ(saves.saveData().backupGameState.tblCountry[5]->Land, 5000);
    // The restore wrote 5000 to the file; the later change to 2 exists only in memory.
    EXPECT_EQ(fileDocument().gameState.tblCountry[5]->Land, 5000);
}

TEST_F(Resets, RestoreFromAnEmptyBackupIsRefusedWithoutWriting) {
    saves.game() = sample::playableGame();
    ASSERT_TRUE(saves.Save());
    // Memory now says 1 and the file 5000, so a refusal that still wrote, or that brought in the
    // empty backup, would be seen.
    db.getPlayerDataID(5)[0]->Land = 1;
    std::string before = fileText();
    EXPECT_FALSE(db.loadDataFromBackupTables());
    EXPECT_EQ(db.getPlayerDataID(5)[0]->Land, 1);
    EXPECT_EQ(fileText(), before);
    db.emptySavedData();
    EXPECT_EQ(db.verifyIfHaveBackup(), 0);
}

TEST_F(Resets, RowsListedBeforeARestoreAreNoLongerStored) {
    saves.game() = sample::playableGame();
    ASSERT_TRUE(db.copyDataToBackupTables());
    // The handle keeps the old row alive, but the restore puts new rows in the table. Writing 99
    // through it changes nothing stored, so callers must fetch rows again after a restore.
    auto old = db.getPlayerDataID(3)[0];
    ASSERT_TRUE(db.loadDataFromBackupTables());
    old->Land = 99;
    EXPECT_EQ(db.getPlayerDataID(3)[0]->Land, 3000);
}

}  // namespace
