// The rules every table of the record store follows, and the queries of the per-game tables.
#include <gtest/gtest.h>

#include <vector>

#include "state_fixture.h"

namespace {

using StoreRules = StateFixture;

// Reads one int member from each row through a pointer to member, so that a query's contents and
// order are compared in a single expectation.
template <class T>
std::vector<int> ids(const Table<T>& rows, int T::*id) {
    std::vector<int> out;
    for (const auto& row : rows) out.push_back((*row).*id);
    return out;
}

TEST_F(StoreRules, ReplaceOfAnAbsentKeyChangesNothing) {
    auto first = std::make_shared<TblCountry>(1, 3, 10, LongArray::zeros(64), 1, 0, 1, 0);
    auto second = std::make_shared<TblCountry>(2, 3, 20, LongArray::zeros(64), 2, 0, 2, 0);
    db.addPlayerData(first);
    db.addPlayerData(second);
    // Key 9 matches neither stored row, so the update returns false and must not add its row
    // either. The rows are then compared as pointers, which would also catch a stored row swapped
    // for an equal copy.
    EXPECT_FALSE(db.updatePlayerData(std::make_shared<TblCountry>(9, 3, 90, LongArray::zeros(64), 9, 0, 9, 0)));
    ASSERT_EQ(saves.game().tblCountry.size(), 2u);
    EXPECT_EQ(saves.game().tblCountry[0], first);
    EXPECT_EQ(saves.game().tblCountry[1], second);
}

// Adding does not refuse a second row with key 5. The update puts its row in the place of the
// first match and leaves the later one, so the list still has two rows, in stored order.
TEST_F(StoreRules, ReplaceTakesTheFirstOfTwoRowsWithOneKeyAndListsBoth) {
    auto earlier = std::make_shared<TblRelations>(5, byCountry(3));
    auto later = std::make_shared<TblRelations>(5, byCountry(4));
    db.addRelationsData(earlier);
    db.addRelationsData(later);
    auto replacement = std::make_shared<TblRelations>(5, byCountry(9));
    EXPECT_TRUE(db.updateRelationsData(replacement));
    auto listed = db.getRelationsDataID(5);
    ASSERT_EQ(listed.size(), 2u);
    EXPECT_EQ(listed[0], replacement);
    EXPECT_EQ(listed[1], later);
}

// Copies of an IntArray share their elements. The write through the listed row therefore shows in
// entries, and the write to entries shows in the row; a deep copy anywhere on the way would break
// one of the two.
TEST_F(StoreRules, ListedRowsAreTheStoredRowsAndConstructorsKeepTheirArrays) {
    IntArray entries = byCountry();
    db.addBlockadeData(std::make_shared<TblBlockade>(1, entries));
    db.getBlockadeData()[0]->BlockadeData[4] = 1;
    EXPECT_EQ(db.getBlockadeData()[0]->BlockadeData[4], 1);
    EXPECT_EQ(entries[4], 1);  // the row holds the array its builder passed
    entries[6] = 1;
    EXPECT_EQ(db.getBlockadeData()[0]->BlockadeData[6], 1);
}

TEST_F(StoreRules, AListedResultIsAListOfItsOwn) {
    for (int id = 1; id <= 3; ++id) db.addSpyOP(std::make_shared<TblSpyOP>(id, db.getFreshArray()));
    auto before = db.getSpyOPID(2);
    // Clearing the table drops its own references to the rows. The list taken earlier must keep
    // its size and its hold on row 2 for the reads below to be valid.
    saves.game().tblSpyOP.clear();
    ASSERT_EQ(before.size(), 1u);
    EXPECT_EQ(before[0]->SOPPlayerID, 2);
    EXPECT_TRUE(db.getSpyOPID(2).empty());
}

// Two arrays sharing their elements would let a write for one row appear in another, so both the
// identity and the effect of a write are checked.
TEST_F(StoreRules, FreshArraysAreNewEveryCall) {
    IntArray a = db.getFreshArray();
    IntArray b = db.getFreshArray();
    EXPECT_EQ(a.size(), 18u);
    EXPECT_FALSE(a.sameArrayAs(b));
    a[3] = 7;
    EXPECT_EQ(b[3], 0);
}

TEST_F(StoreRules, CountsSkipThePlaceholderAndMarkersStartAtOne) {
    // The row with country id 0 is the placeholder: it is stored, yet the count stays 0.
    db.addPlayerData(std::make_shared<TblCountry>(0, 3, 0, LongArray::zeros(64), 0, 0, 0, 0));
    EXPECT_EQ(db.verifyPlayingGame(), 0);
    for (int id = 1; id <= 17; ++id) db.addWarOP(std::make_shared<TblWarOP>(id, db.getFreshArray()));
    EXPECT_TRUE(db.getWarOPID(0).empty());
    db.addZombiesData(std::make_shared<TblZombies>(1, byCountry()));
    EXPECT_EQ(db.checkTblZombies(), 1);
    db.deleteZombiesData();
    EXPECT_EQ(db.checkTblZombies(), 0);
}

TEST_F(StoreRules, NewsLastIdIsTheLargestIdNotTheRowCount) {
    for (int id = 1; id <= 3; ++id) db.addEconomyNews(std::make_shared<TblEconomyNews>(id, 4, 1, 1, 1, 1, 0, 1));
    // Rows 1 and 3 remain, so a row count would give 2 where the largest id gives 3.
    std::erase_if(saves.game().tblEconomyNews, [](const auto& r) { return r->EconomyNewsID == 2; });
    EXPECT_EQ(db.countEconomyNews(), 3);
    db.addSpyNews(std::make_shared<TblSpyNews>(4, 1, 2, 1, 1, "0", 1));
    db.addSpyNews(std::make_shared<TblSpyNews>(6, 1, 2, 1, 1, "0", 1));
    db.deleteAfterSpyInvestigation(4);
    EXPECT_EQ(db.countSpyNews(), 6);
    // No row has id 99, so this deletion finds nothing and the largest id stays 6. The war news
    // table has no rows at all, which gives 0.
    db.deleteAfterSpyInvestigation(99);
    EXPECT_EQ(db.countSpyNews(), 6);
    EXPECT_EQ(db.countWarNews(), 0);
}

TEST_F(StoreRules, OrderedNewsListsAreStableByActingCountry) {
    int id = 1;
    // Ids 1 to 4 go to countries 9, 2, 9 and 2. Ordering by country puts ids 2 and 4 before 1 and
    // 3, and within one country the order of insertion stays.
    for (int country : {9, 2, 9, 2})
        db.addEconomyNews(std::make_shared<TblEconomyNews>(id++, country, 1, 1, 1, 1, 0, 1));
    // Its country 1 would sort ahead of the others, so the row would show up at the front if it
    // were listed.
    db.addEconomyNews(std::make_shared<TblEconomyNews>(0, 1, 1, 1, 1, 1, 0, 1));  // id 0 is not listed
    EXPECT_EQ(ids(db.getEconomyNews(), &TblEconomyNews::EconomyNewsID), (std::vector<int>{2, 4, 1, 3}));
}

TEST_F(StoreRules, QueriesBetweenTwoCountries) {
    db.addRelationsNews(std::make_shared<TblRelationsNews>(1, 3, 5, 1, 0, IntArray{0, 0, 0, 0}, 1));
    db.addRelationsNews(std::make_shared<TblRelationsNews>(2, 5, 3, 2, 0, IntArray{0, 0, 0, 0}, 1));
    db.addRelationsNews(std::make_shared<TblRelationsNews>(3, 5, 7, 2, 0, IntArray{0, 0, 0, 0}, 1));
    // Rows 1 and 2 join countries 3 and 5 in opposite directions, and the pair query counts both
    // whichever country is named first. Country 5 is in all three rows. Country 3 is in two, but
    // the player query counts just one of them.
    EXPECT_EQ(db.checkRelationsNews(3, 5), 2);
    EXPECT_EQ(db.checkRelationsNews(5, 3), 2);
    EXPECT_EQ(db.checkRelationsNewsByCountryID(5), 3);
    EXPECT_EQ(db.checkPlayerRelationsNews(3), 1);

    // The two rows run in opposite directions and also differ in the values after the countries.
    // The attack count from 3 to 5 is 0 although a row has that direction, while 5 to 3 gives 1.
    db.addWarNews(std::make_shared<TblWarNews>(1, 3, 5, 100, 0, 0, LongArray::zeros(49), 1));
    db.addWarNews(std::make_shared<TblWarNews>(2, 5, 3, 4, 1, 0, LongArray::zeros(49), 1));
    EXPECT_EQ(db.countAttackNews(3, 5), 0);
    EXPECT_EQ(db.countAttackNews(5, 3), 1);
    EXPECT_EQ(db.countTotalWarNews(5, 3), 1);
    EXPECT_EQ(db.countWarNewsPlayer(5), 1);
    EXPECT_EQ(db.countWarNewsPlayer(3), 1);
    EXPECT_EQ(db.countTotalWars(), 1);
}

// Rows 1 and 3 tie at 500, so they follow the 900 of row 2 in the order they were added.
TEST_F(StoreRules, PowerListIsLargestLandFirstAndStable) {
    db.addPower(std::make_shared<TblPower>(1, 500, 1, 0, 1));
    db.addPower(std::make_shared<TblPower>(2, 900, 1, 0, 1));
    db.addPower(std::make_shared<TblPower>(3, 500, 1, 0, 1));
    EXPECT_EQ(ids(db.getPowerList(), &TblPower::PPlayerID), (std::vector<int>{2, 1, 3}));
}

TEST_F(StoreRules, UnitedNationsQueries) {
    using R = TblUnitedNationsResolutions;
    db.addUNResolutionData(std::make_shared<R>(5, 1, 4, 6, 1, 0, 0, 1, 0, 0, 0, 0, 3));  // abstention only
    db.addUNResolutionData(std::make_shared<R>(6, 2, 9, 6, 1, 2, 1, 0, 0, 0, 0, 0, 3));
    db.addUNResolutionData(std::make_shared<R>(7, 1, 9, 6, 0, 0, 0, 0, 0, 0, 0, 0, 3));  // open
    db.addUNResolutionData(std::make_shared<R>(8, 1, 3, 2, 2, 0, 0, 0, 0, 0, 0, 0, 3));  // rejected
    EXPECT_EQ(db.checkUNResolutionsIfVote(), 2);
    EXPECT_EQ(db.checkSentUNResolutions(1), 1);
    EXPECT_EQ(db.checkTargetUNResolutions(3), 1);
    // Rows 5, 6 and 7 have type 6, but the open row 7 is left out, which gives 2.
    EXPECT_EQ(db.checkByUNResolutionType(6), 2);
    EXPECT_EQ(db.checkIfTargetHaveUNResolution(9, 6), 1);
    // Four rows are stored, so 8 is the largest id and not a row count.
    EXPECT_EQ(db.checkUNResolutionsTable(), 8);

    std::vector<double> draws = {0.7, 0.2};
    std::size_t next = 0;
    // Scripted draws make the random choice repeatable. The lambda holds draws by reference, so
    // assigning new values later changes what it returns. The position wraps round and is not
    // reset between calls.
    db.uniformDraw = [&] { return draws[next++ % draws.size()]; };
    EXPECT_EQ(db.getRandomTargetCountryByUNResolutionType(6), 9);
    draws = {0.1, 0.2};
    EXPECT_EQ(db.getRandomTargetCountryByUNResolutionType(6), 4);
    // The one resolution of type 2 is rejected, so there is no country to choose and the result is
    // 0.
    EXPECT_EQ(db.getRandomTargetCountryByUNResolutionType(2), 0);

    using V = TblUnitedNationsVotes;
    // Votes 1 to 4 on resolution 6 get types 2, 1, 3 and 1. Listing by type gives ids 2 and 4,
    // then 1, then 3; vote 5 belongs to resolution 5 and stays out.
    int voteType[] = {2, 1, 3, 1};
    for (int i = 0; i < 4; ++i) db.addUNVoteData(std::make_shared<V>(i + 1, 6, i + 1, voteType[i], 0, 0));
    db.addUNVoteData(std::make_shared<V>(5, 5, 2, 1, 0, 0));
    EXPECT_EQ(ids(db.getUNVotingData(6), &V::voteID), (std::vector<int>{2, 4, 1, 3}));
    EXPECT_EQ(db.checkIfVotedToRequest(6, 3), 1);
    // Deleting a resolution takes its votes along: vote 5 goes with resolution 5, so the last vote
    // id falls to 4, while the four votes on resolution 6 remain.
    db.deleteRequestFromUN(5);
    EXPECT_EQ(db.checkUNResolutionID(5), 0);
    EXPECT_EQ(db.checkUNResolutionID(6), 1);
    EXPECT_EQ(db.getUNVotingData(6).size(), 4u);
    EXPECT_EQ(db.getLastVotedID(), 4);
    db.deleteAllFromUN();
    EXPECT_EQ(db.checkUNResolutionsTable(), 0);
    EXPECT_EQ(db.getLastVotedID(), 0);
}

TEST_F(StoreRules, RegionsListInCountryOrder) {
    for (int country : {3, 1, 2}) db.addRegionData(std::make_shared<TblRegion>(7, country));
    EXPECT_EQ(ids(db.getRegionData(7), &TblRegion::countryID), (std::vector<int>{1, 2, 3}));
    // Country 0 matches no row; it does not stand for all countries of the region.
    EXPECT_EQ(db.countRegionCountries(7, 0), 0);
    EXPECT_EQ(db.countRegionCountries(7, 2), 1);
    EXPECT_EQ(db.checkRegionCountriesAdded(), 3);
}

TEST_F(StoreRules, HotSeatMessagesNewestFirstForTheReceiver) {
    db.addHotSeatMessagesData(std::make_shared<TblHotSeatMessages>(2, 1, 4, 10, 0, 0));
    db.addHotSeatMessagesData(std::make_shared<TblHotSeatMessages>(5, 1, 4, 11, 0, 0));
    db.addHotSeatMessagesData(std::make_shared<TblHotSeatMessages>(6, 4, 1, 12, 0, 0));
    // Country 4 receives messages 2 and 5 and sends 6, so 6 is absent from its list and its count.
    // The count of the whole table gives the largest id, 6, though three rows are stored.
    EXPECT_EQ(ids(db.getHotSeatMessagesData(4), &TblHotSeatMessages::hotMessageID), (std::vector<int>{5, 2}));
    EXPECT_EQ(db.checkHotSeatMessagesTable(4), 2);
    EXPECT_EQ(db.countHotSeatMessagesTable(), 6);
    EXPECT_EQ(db.checkHotSeatPlayersTable(), 0);
}

TEST_F(StoreRules, LobbyWorldsHighestIdFirst) {
    for (int world : {12, 40, 7}) {
        auto row = std::make_shared<TblMultiplayerWorlds>();
        row->worldID = world;
        db.addMultiplayerWorldsData(row);
    }
    // The ids were added as 12, 40 and 7, so neither insertion order nor ascending order would
    // pass.
    EXPECT_EQ(ids(db.getLobbyWorldsList(), &TblMultiplayerWorlds::worldID), (std::vector<int>{40, 12, 7}));
    db.deleteWorldsLobbyList();
    EXPECT_TRUE(db.getLobbyWorldsList().empty());
}

TEST_F(StoreRules, NoGameTableOperationWritesTheFile) {
    // Saving first gives the file a known text to compare with after the table operations.
    saves.saveData();
    std::string before = fileText();
    db.addPlayerData(std::make_shared<TblCountry>(1, 3, 10, LongArray::zeros(64), 1, 0, 1, 0));
    db.addEconomyNews(std::make_shared<TblEconomyNews>(1, 4, 1, 1, 1, 1, 0, 1));
    db.readyPassTurn();
    EXPECT_EQ(fileText(), before);
    ASSERT_TRUE(saves.Save());
    EXPECT_EQ(fileDocument().gameState.tblCountry.size(), 1u);
    // The test adds no row to this table by name; the 18 rows come from the calls above and reach
    // the file only with Save().
    EXPECT_EQ(fileDocument().gameState.tblSpyOP.size(), 18u);
}

}  // namespace
