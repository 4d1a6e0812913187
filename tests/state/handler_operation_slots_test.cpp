// Operation working slots: keyed loads and copying stores, zombies, blockade, borders.
#include <gtest/gtest.h>

#include "state_fixture.h"

namespace {

// The tests put rows in the tables, load them into the handler's public fields, edit those fields
// and store them back. sameArrayAs asks whether two fields share one array, while EXPECT_EQ
// compares contents, so the two together tell a shared array from an equal copy.
class OperationSlotsTest : public StateFixture {
protected:
    GameStateData& game() { return saves.game(); }
    // Call this before getZombiesData, which decides by the loaded country's difficulty: with 8
    // the marks are copied, with 7 they are not.
    void loadCountryOfDifficulty(int difficulty) {
        db.addPlayerData(std::make_shared<TblCountry>(1, difficulty, 0, LongArray::zeros(65), 0, 0, 0, 1));
        handler.getPlayingCountryDataX(1);
    }
    // Each number is used directly as an index, so {3, 8} sets entries 3 and 8 of the row to 1.
    void addZombies(std::initializer_list<int> marked) {
        IntArray row = byCountry();
        for (int c : marked) row[static_cast<std::size_t>(c)] = 1;
        db.addZombiesData(std::make_shared<TblZombies>(1, row));
    }
};

TEST_F(OperationSlotsTest, OutsideTheZombiesModeTheZombieMarksAreNotCopied) {
    loadCountryOfDifficulty(7);
    addZombies({3, 8});
    // A text that is not empty tells a field left alone from one that was cleared.
    handler.zombiesCountries = "before";
    handler.getZombiesData();
    EXPECT_EQ(handler.zombiesID, byCountry());
    EXPECT_EQ(handler.totalZombiesCountries, 0);
    EXPECT_EQ(handler.RZombies, 1);
    EXPECT_EQ(handler.zombiesCountries, "before");
}

TEST_F(OperationSlotsTest, InTheZombiesModeTheMarkedCountriesAreCountedAndNamed) {
    loadCountryOfDifficulty(8);
    addZombies({3, 8});
    handler.getZombiesData();
    EXPECT_EQ(handler.totalZombiesCountries, 2);
    EXPECT_EQ(handler.zombiesID[3], 1);
    EXPECT_EQ(handler.zombiesID[8], 1);
    // The names are joined with a comma and a space, with none after the last, and their number
    // agrees with the count of 2.
    EXPECT_EQ(handler.zombiesCountries, "Iran, Iraq");
}

TEST_F(OperationSlotsTest, ZombieStoreWritesANewArray) {
    loadCountryOfDifficulty(8);
    addZombies({3});
    handler.getZombiesData();
    handler.zombiesID[5] = 1;
    handler.updateZombiesData();
    EXPECT_EQ(game().tblZombies.at(0)->ZombiesCountryData[5], 1);
    // Editing the working array after the store must not reach the table, so entry 6 stays 0 there
    // while entry 5, set before the store, is 1.
    handler.zombiesID[6] = 1;
    EXPECT_EQ(game().tblZombies.at(0)->ZombiesCountryData[6], 0);
}

TEST_F(OperationSlotsTest, BlockadeOpenReplacesTheWorkingCopyThePlainLoadDoesNot) {
    IntArray row = byCountry();
    row[2] = 1;
    db.addBlockadeData(std::make_shared<TblBlockade>(1, row));
    // A separate array in the working field lets the identity check below show whether a load
    // replaced it.
    IntArray mine = byCountry(9);
    handler.BlockadeCountry = mine;
    handler.getBlockadeData();
    EXPECT_TRUE(handler.BlockadeCountry.sameArrayAs(mine));
    EXPECT_TRUE(handler.BlockadeData.sameArrayAs(row));
    handler.getBlockadeDataOpen();
    EXPECT_EQ(handler.BlockadeCountry[2], 1);
    // The open load fills the working field with a copy of the row, so edits to it stay out of the
    // table until a store.
    EXPECT_FALSE(handler.BlockadeCountry.sameArrayAs(row));
}

TEST_F(OperationSlotsTest, BlockadeStoreOfTheRowArrayNeedsALoadedArray) {
    db.addBlockadeData(std::make_shared<TblBlockade>(1, byCountry()));
    // This keeps the pointer to the row, so the comparison below would also catch a store that put
    // an equal new row in its place.
    auto before = game().tblBlockade.at(0);
    handler.updateBlockadeDataX();  // nothing loaded yet
    EXPECT_EQ(game().tblBlockade.at(0), before);
}

TEST_F(OperationSlotsTest, BorderRowSplitsIntoSixArraysAndJoinsBackTheSame) {
    // The row holds 18 groups of 6 entries, one group per country, with value p of country k at
    // index 6 * k + p.
    std::vector<int> entries(108);
    // Each group holds the neighbour index, troops, tanks, artillery, APCs and robots in that
    // order. Adding k makes the entries differ by country: group 3 fills indexes 18 to 23 with 4,
    // 5003, 23, 13, 33 and 5, the values expected below.
    const int group[6] = {1, 5000, 20, 10, 30, 2};
    for (std::size_t k = 0; k < 18; ++k)
        for (std::size_t p = 0; p < 6; ++p) entries[6 * k + p] = k == 0 ? 0 : group[p] + static_cast<int>(k);
    IntArray row(entries);
    db.addBorders(std::make_shared<TblBorders>(5, row));
    handler.getBordersData(5);
    EXPECT_EQ(handler.CIDX, 5);
    EXPECT_EQ(handler.BorderCountryIDX[3], 4);
    EXPECT_EQ(handler.BTroopsCountryX[3], 5003);
    EXPECT_EQ(handler.BTanksCountryX[3], 23);
    EXPECT_EQ(handler.BArtilleryCountryX[3], 13);
    EXPECT_EQ(handler.BAPCCountryX[3], 33);
    EXPECT_EQ(handler.BRobotsCountryX[3], 5);
    handler.updateBordersDataX();
    auto stored = db.getBorderDataByPlayerID(5).at(0)->BorderData;
    // The six arrays are joined into a new array with equal contents. The handler's BorderDataX
    // still points to the array it loaded, which is no longer the stored one.
    EXPECT_FALSE(stored.sameArrayAs(row));
    EXPECT_EQ(stored, row);
    EXPECT_TRUE(handler.BorderDataX.sameArrayAs(row));
}

TEST_F(OperationSlotsTest, BorderStoreAfterWarIgnoresAMissingKeyOrArray) {
    db.addBorders(std::make_shared<TblBorders>(2, IntArray::zeros(108)));
    auto before = game().tblBorders;
    // Key and array are tested one at a time: first key 0 with a usable array, then a stored key
    // with an absent array. Either alone is enough to stop the store.
    handler.updateBordersDataAfterWar(0, IntArray::zeros(108));
    handler.updateBordersDataAfterWar(2, IntArray());
    EXPECT_EQ(game().tblBorders, before);
    IntArray given = IntArray::zeros(108);
    handler.updateBordersDataAfterWar(2, given);
    // Unlike updateBordersDataX, this store keeps the caller's own array, so a later change to
    // that array would change the table too.
    EXPECT_TRUE(game().tblBorders.at(0)->BorderData.sameArrayAs(given));
}

TEST_F(OperationSlotsTest, SeaInvasionStoreKeepsTheLoadedArrayWarStoreKeepsTheStoredCopy) {
    IntArray invade = byCountry();
    db.addInvadeData(std::make_shared<TblSeaInvade>(4, invade));
    IntArray war = byCountry();
    db.addWarOP(std::make_shared<TblWarOP>(4, war));
    handler.getSeaInvadeDataX(4);
    handler.InvadeCountryIDX[7] = 1;
    handler.updateSeaInvadeDataX();
    // After this store InvadeDataX is still the old array, so it does not show the new entry 7
    // that the table now holds.
    EXPECT_TRUE(handler.InvadeDataX.sameArrayAs(invade));
    EXPECT_EQ(game().tblSeaInvade.at(0)->InvadeData[7], 1);
    handler.getWarOPData(4);
    handler.WarCIDX[7] = 1;
    handler.updateWarOPData();
    // After the war store WarCIDData is the table's new array instead, so writing through it would
    // change the stored row at once.
    EXPECT_TRUE(handler.WarCIDData.sameArrayAs(game().tblWarOP.at(0)->WarCIDData));
    EXPECT_FALSE(handler.WarCIDData.sameArrayAs(war));
}

// Every keyed load: a missing key clears the key and row array and keeps the working copy.
TEST_F(OperationSlotsTest, KeyedLoadsOfAMissingKeyKeepTheWorkingCopy) {
    // All five working fields share this one array, so one identity check per field shows that
    // none was replaced. The tables hold no row for key 6.
    IntArray kept = byCountry(3);
    handler.SpyCIDX = handler.WarCIDX = handler.relationsAID = handler.relationsCIDX = handler.InvadeCountryIDY = kept;
    handler.getSpyOPData(6);
    handler.getWarOPData(6);
    handler.getPlayerRelationsActions(6);
    handler.getPlayerRelationsOPX(6);
    handler.getSeaInvadeDataY(6);
    for (const IntArray* copy :
         {&handler.SpyCIDX, &handler.WarCIDX, &handler.relationsAID, &handler.relationsCIDX, &handler.InvadeCountryIDY})
        EXPECT_TRUE(copy->sameArrayAs(kept));
    for (int key :
         {handler.SOPPlayerID, handler.WOPPlayerID, handler.RAPlayerID, handler.ROPPlayerIDX, handler.IPlayerIDY})
        EXPECT_EQ(key, 0);
    EXPECT_TRUE(handler.SpyCIDData.absent());
    handler.updateSpyOPData();  // key 0: nothing stored
    EXPECT_TRUE(game().tblSpyOP.empty());
}

}  // namespace
