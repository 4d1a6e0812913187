// Record adders, replacers and getters of the handler.
#include <gtest/gtest.h>

#include "state_fixture.h"

namespace {

// Exercises the path from the handler's working fields through its adders, getters and updaters to
// the rows of the stored tables. Tests either read the rows directly through game() or load them
// back into the fields.
class AddersTest : public StateFixture {
protected:
    GameStateData& game() { return saves.game(); }
    // Adds through the database and not the handler, so a test can choose the id and type itself.
    void addResolution(int id, int sender, int target, int type) {
        db.addUNResolutionData(
            std::make_shared<TblUnitedNationsResolutions>(id, sender, target, type, 0, 0, 0, 0, 0, 0, 0, 0, 3));
    }
};

TEST_F(AddersTest, ANewNewsIdIsTheLargestIdPlusOne) {
    handler.actualTurnNumber = 12;
    handler.addEconomyNews(3, 1, 2, 100, 4, 3);
    EXPECT_EQ(game().tblEconomyNews.at(0)->EconomyNewsID, 1);
    EXPECT_EQ(game().tblEconomyNews.at(0)->EconomyTurnNumber, 12);
    for (int n = 0; n < 4; ++n) handler.addEconomyNews(3, 1, 2, 100, 4, 3);
    // Five rows exist by now, and only the one with id 5 remains. The next id is 6, whereas
    // counting rows would give 2 and could later repeat an id.
    std::erase_if(game().tblEconomyNews, [](const auto& r) { return r->EconomyNewsID <= 4; });
    handler.addEconomyNews(3, 1, 2, 100, 4, 3);
    EXPECT_EQ(game().tblEconomyNews.back()->EconomyNewsID, 6);
}

TEST_F(AddersTest, NewsAboutNoCountryIsNotAdded) {
    // A country id of zero or below makes each of these adders return without a row, whatever the
    // other arguments hold.
    handler.addEconomyNews(0, 1, 1, 1, 1, 1);
    handler.addSpyNews(-1, 2, 3, 4, "5");
    handler.addWarNews(0, 2, 3, 4, 5, LongArray::zeros(3));
    handler.addDiplomacyNews(0, 2, 3, 4, byCountry());
    handler.addGeneralNews(0, 1, 2);
    handler.addPowerData(0, 1, 2, 3, 4);
    EXPECT_TRUE(game().tblEconomyNews.empty());
    EXPECT_TRUE(game().tblSpyNews.empty());
    EXPECT_TRUE(game().tblWarNews.empty());
    EXPECT_TRUE(game().tblRelationsNews.empty());
    EXPECT_TRUE(game().tblGeneralNews.empty());
    EXPECT_TRUE(game().tblPower.empty());
}

TEST_F(AddersTest, WarNewsKeepsTheCallersArray) {
    LongArray data = LongArray::zeros(130);
    handler.addWarNews(2, 5, 100, 1, 0, data);
    // The row shares the caller's array, so a write after the call still shows in the stored news.
    // A caller that reuses one array for several battles would change the earlier reports too.
    data[7] = 42;
    EXPECT_EQ(game().tblWarNews.at(0)->WarBattleData[7], 42);
}

TEST_F(AddersTest, HighScoreIdCountsTheRowsWhateverTheirIds) {
    // Three rows with ids 10, 20 and 30 give the next score id 4, the row count plus one. This
    // differs from the news ids, which follow the existing ids.
    for (int id : {10, 20, 30}) db.addHighScore(std::make_shared<TblHighScore>(id, 1, 1, 1, 1, 1, 1));
    EXPECT_TRUE(handler.addHighScoreData(4, 100, 2, 3, 40, 900));
    EXPECT_EQ(saves.saveData().tblHighScore.back()->HSID, 4);
}

TEST_F(AddersTest, NewResolutionTakesItsSenderFromSlotXAndItsTypeFromTheChosenType) {
    handler.PlayerIDX = 6;
    handler.targetCountry = 9;
    // Adding takes the type from selectedUNType, so the row gets 4. Updating takes it from
    // resolutionType, so the same row then becomes 8. Setting only one of the two fields affects
    // only one of the operations.
    handler.selectedUNType = 4;
    handler.resolutionType = 8;
    handler.resolutionTurnsLeft = 5;
    handler.addUNResolutionData();
    const auto& r = *game().tblUnitedNationsResolutions.at(0);
    EXPECT_EQ(r.resolutionID, 1);
    EXPECT_EQ(r.senderID, 6);
    EXPECT_EQ(r.targetID, 9);
    EXPECT_EQ(r.resolutionType, 4);
    EXPECT_EQ(r.resolutionTurnsLeft, 5);
    handler.resolutionID = 1;
    handler.unSenderID = 6;
    handler.updateUNResolutionData();
    EXPECT_EQ(game().tblUnitedNationsResolutions.at(0)->resolutionType, 8);
}

TEST_F(AddersTest, ResolutionGetterKeepsTheLastMatchAndClearsForAnUnknownType) {
    addResolution(1, 6, 9, 2);
    addResolution(2, 6, 9, 5);
    handler.PlayerIDX = 6;
    handler.targetCountry = 9;
    // Both rows run from 6 to 9, so lookup type 1 matches twice and the later one, id 2, stays in
    // the fields. Type 2 with value 1 reaches the first row, and the unknown type 3 clears the
    // fields instead of leaving the previous result.
    handler.getUNResolutionData(1, 0);
    EXPECT_EQ(handler.resolutionID, 2);
    EXPECT_EQ(handler.resolutionType, 5);
    handler.getUNResolutionData(2, 1);
    EXPECT_EQ(handler.resolutionType, 2);
    handler.getUNResolutionData(3, 1);
    EXPECT_EQ(handler.resolutionID, 0);
    EXPECT_EQ(handler.resolutionType, 0);
    EXPECT_EQ(handler.resolutionTurnsLeft, 0);
}

TEST_F(AddersTest, WorldMissionsOfAPlayerWithoutARowStartAtProgressOne) {
    // Left over from earlier use on purpose: a load that finds no row must overwrite both values,
    // or one player's missions would show up for another.
    handler.missionStatus(3) = 1;
    handler.missionPlayerID = 9;
    handler.getWorldMissionsByID(5);
    EXPECT_EQ(handler.missionPlayerID, 0);
    for (int n = 1; n <= 12; ++n) {
        EXPECT_EQ(handler.missionStatus(n), 0);
        EXPECT_EQ(handler.missionCompleted(n), 1);
    }
}

TEST_F(AddersTest, WorldMissionsRoundTrip) {
    handler.addWorldMissions(5);
    handler.getWorldMissionsByID(5);
    handler.missionSelected = 4;
    handler.missionCompleted(12) = 30;
    handler.updateWorldMissions();
    // A second handler on the same database starts without the first one's values, so whatever it
    // reads must have come from the stored row. Its db pointer has to be set before the first
    // load.
    Zimo_Handler other;
    other.db = &db;
    other.getWorldMissionsByID(5);
    EXPECT_EQ(other.missionPlayerID, 5);
    EXPECT_EQ(other.missionSelected, 4);
    // The numbered accessor and the separate field are the same storage: a write through
    // missionCompleted(12) is read back here as missionCompleted12.
    EXPECT_EQ(other.missionCompleted12, 30);
    EXPECT_EQ(other.missionCompleted1, 1);
}

// One spy result: the code and text that go in, and the fields expected after loading. The name
// becomes part of the test name, so it may hold only letters, digits and underscores.
struct SpyCase {
    const char* name;
    int code;
    std::string data;
    int spyData2;
    int techType;
    std::string spyArrayAfter;
};

class SpyNewsTest : public AddersTest, public ::testing::WithParamInterface<SpyCase> {};

TEST_P(SpyNewsTest, TheDataTextIsReadByTheResultCode) {
    handler.addSpyNews(2, 7, 11, GetParam().code, GetParam().data);
    handler.getSpyNewsID(1);
    EXPECT_EQ(handler.PrimarySPlayerID, 2);
    EXPECT_EQ(handler.TargetSPlayerID, 7);
    EXPECT_EQ(handler.SpyOP, 11);
    EXPECT_EQ(handler.SpyData2, GetParam().spyData2);
    EXPECT_EQ(handler.SpyHitTechType, GetParam().techType);
    EXPECT_EQ(handler.SpyArray, GetParam().spyArrayAfter);
}

// Code 3 reads a list counted from zero, where item 1 is 250 and item 4 is 7. Code 2 reads a
// single number, and the surrounding spaces and quotes are removed from SpyArray as well.
INSTANTIATE_TEST_SUITE_P(Codes, SpyNewsTest,
                         ::testing::Values(SpyCase{"ItemsOneAndFour", 3, "0,250,0,0,7", 250, 7, "0,250,0,0,7"},
                                           SpyCase{"QuotedNumber", 2, " \"1234\" ", 1234, 0, "1234"}),
                         [](const auto& info) { return info.param.name; });

TEST_F(AddersTest, SpyNewsOfTheLossCodesFillsTheLossFields) {
    // Code 40 maps the five items to the loss fields in order. The first exceeds 32 bits, so the
    // troop count must be parsed as a 64-bit number.
    handler.addSpyNews(2, 7, 11, 40, "6000000000,3,4,5,6");
    handler.getSpyNewsID(1);
    EXPECT_EQ(handler.TroopsLostY, 6'000'000'000LL);
    EXPECT_EQ(handler.APCsLostY, 3);
    EXPECT_EQ(handler.TanksLostY, 4);
    EXPECT_EQ(handler.RebelsJoin, 5);
    EXPECT_EQ(handler.RebelsLeaving, 6);
}

TEST_F(AddersTest, VotesAndMessagesGetTheLastIdPlusOne) {
    handler.addUNVoteData(1, 2, 1, 0, 0);
    handler.addUNVoteData(1, 3, 2, 0, 0);
    EXPECT_EQ(game().tblUnitedNationsVotes.back()->voteID, 2);
    // Both votes belong to resolution 1, so it is the voter, 3, that singles out the second row.
    handler.getUNVoteData(1, 3);
    EXPECT_EQ(handler.voteID, 2);
    EXPECT_EQ(handler.voteType, 2);
    handler.mSenderID = 1;
    handler.addMultiplayerMessageData();
    handler.addMultiplayerMessageData();
    EXPECT_EQ(game().tblHotSeatMessages.back()->hotMessageID, 2);
    EXPECT_EQ(game().tblHotSeatMessages.back()->hotMessageStatus, 0);
}

TEST_F(AddersTest, AchievementsRoundTrip) {
    EXPECT_TRUE(handler.addAchievementsTbl(77));
    handler.getAchievementsInformation();
    EXPECT_EQ(handler.AUser, 77);
    handler.achievement(10) = 1;
    EXPECT_TRUE(handler.updateAchievementsInformation());
    // Clearing the field first makes sure that the 1 read afterwards comes from the stored row and
    // not from what was left in memory.
    handler.achievement10 = 0;
    handler.getAchievementsInformation();
    EXPECT_EQ(handler.achievement10, 1);
}

}  // namespace
