// High scores, achievements and custom-scenario slots: each change is in the file at once.
#include <gtest/gtest.h>

#include "state_fixture.h"

namespace {

using AccountTables = StateFixture;

// Rows go in with ids 1 to 3, so newest first means that HSID 3 leads the list and HSID 1 ends it.
TEST_F(AccountTables, HighScoresAreSavedAtOnceAndListedNewestFirst) {
    for (int id = 1; id <= 3; ++id)
        ASSERT_TRUE(db.addHighScore(std::make_shared<TblHighScore>(id, 5, 100, 2, id, 30, 900)));
    // No save is called between the adds and this look at the file, so finding three rows there
    // shows that adding a score also writes it.
    EXPECT_EQ(fileDocument().tblHighScore.size(), 3u);
    auto listed = db.getHighScores();
    ASSERT_EQ(listed.size(), 3u);
    EXPECT_EQ(listed[0]->HSID, 3);
    EXPECT_EQ(listed[2]->HSID, 1);
    // The difficulty is not compared.
    EXPECT_EQ(db.CheckRecordedHighScore(5, 100, 2, 30, 900), 3);
    // The three rows differ only in their id and their difficulty, so the check before matches all
    // of them and answers with the newest id, 3. Here the last number is 901 instead of 900, no
    // row matches, and 0 stands for not found.
    EXPECT_EQ(db.CheckRecordedHighScore(5, 100, 2, 30, 901), 0);
    ASSERT_TRUE(db.emptyHighScoreTable());
    EXPECT_EQ(db.countHighScore(), 0);
    EXPECT_TRUE(fileDocument().tblHighScore.empty());
}

// An update needs a row of the same user: user 7 is stored and gets replaced, while user 8 is
// refused and not added, which is why the table still counts one row at the end.
TEST_F(AccountTables, AchievementsReplaceOnlyAStoredUser) {
    ASSERT_TRUE(db.addAchievementsData(std::make_shared<TblAchievements>(7, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0)));
    // Taken after the add, so the comparison below covers the whole text of the file and would
    // show a change to any table, not just to this one.
    std::string before = fileText();
    EXPECT_FALSE(db.updateAchievementsData(std::make_shared<TblAchievements>(8, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0)));
    EXPECT_EQ(fileText(), before);
    EXPECT_TRUE(db.updateAchievementsData(std::make_shared<TblAchievements>(7, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0)));
    EXPECT_EQ(fileDocument().tblAchievements[0]->Achievement1, 1);
    EXPECT_EQ(db.checkAchievementsTable(), 1);
}

// Slot 2 is stored with the row itself and slot 4 by a later update, so the test shows that an
// update of one slot carries the others along.
TEST_F(AccountTables, SavingASlotKeepsTheOtherNineAndWritesTheFile) {
    handler.uID = 31;
    handler.emptyCustomScenarioData();
    handler.customScenarioSaveSet2 = 1;
    handler.customScenarioSaveName2 = "Gulf";
    handler.customScenarioSaveData2 = "1,2,3";
    handler.addCustomScenarioRow();
    // The row is fetched before slot 4 is filled in. Keep this order: the fetch comes first, then
    // the edit, then the update.
    handler.getCustomScenarioInformation();
    handler.customScenarioSaveSet4 = 1;
    handler.customScenarioSaveName4 = "Levant";
    handler.customScenarioSaveData4 = "4,5,6";
    ASSERT_TRUE(handler.updateCustomScenarioInformation());
    SaveData stored = fileDocument();
    const auto& row = *stored.tblCustomScenario.at(0);
    EXPECT_EQ(row.User, 31);
    EXPECT_EQ(row.CustomScenarioSaveName2, "Gulf");
    EXPECT_EQ(row.CustomScenarioSaveData2, "1,2,3");
    EXPECT_EQ(row.CustomScenarioSaveSet4, 1);
    EXPECT_EQ(row.CustomScenarioSaveName4, "Levant");
    // A slot that was not filled in keeps its set mark at 0.
    EXPECT_EQ(row.CustomScenarioSaveSet5, 0);
}

// The row is made under account 0 and updated under account 4521. The update has to find it all
// the same and move it to the new id.
TEST_F(AccountTables, ASlotSavedAfterTheAccountIdChangedIsNotLost) {
    handler.uID = 0;
    handler.emptyCustomScenarioData();
    handler.addCustomScenarioRow();
    handler.uID = 4521;  // the player signed in since the row was made
    handler.getCustomScenarioInformation();
    handler.customScenarioSaveSet1 = 1;
    handler.customScenarioSaveName1 = "After sign-in";
    ASSERT_TRUE(handler.updateCustomScenarioInformation());
    // A count of one shows that the old row was taken over, not left behind beside a second one.
    ASSERT_EQ(db.checkCustomScenarioTable(), 1);
    SaveData stored = fileDocument();
    const auto& row = *stored.tblCustomScenario.at(0);
    EXPECT_EQ(row.User, 4521);
    EXPECT_EQ(row.CustomScenarioSaveName1, "After sign-in");
}

// Clearing empties the table in memory only, so the file still holds the row that was added.
TEST_F(AccountTables, ClearingCustomScenariosDoesNotSave) {
    handler.emptyCustomScenarioData();
    handler.addCustomScenarioRow();
    db.cleanCustomScenarioTable();
    EXPECT_EQ(db.checkCustomScenarioTable(), 0);
    EXPECT_EQ(fileDocument().tblCustomScenario.size(), 1u);
    // With no row left in memory the update has nothing to change and returns false.
    EXPECT_FALSE(handler.updateCustomScenarioInformation());
}

}  // namespace
