// The defeat of a country with each kind of loss code.
#include <gtest/gtest.h>

#include "world/losing.h"
#include "world_fixture.h"

namespace {

// Runs a country's defeat against a world where every invasion, blockade and activity mark is set,
// so whatever the defeat clears stands out. The loss code decides how far it reaches: an ownership
// or loss code rewrites the loser's entry in all relation rows and passes to its holdings, a lower
// code stops at the loser. Country 5 is the loser throughout, with country 9 as its holding and 3
// and 7 as its enemies.
class LosingTest : public WorldFixture {
protected:
    LosingTest() {
        addRelationRows(5);
        for (int c = 1; c <= 17; ++c) db.addInvadeData(std::make_shared<TblSeaInvade>(c, byCountry(1)));
        db.addBlockadeData(std::make_shared<TblBlockade>(1, byCountry(1)));
        db.addZombiesData(std::make_shared<TblZombies>(1, byCountry(0)));
        handler.CheckActivePlayer = byCountry(1);
        // Syria holds Kuwait; Syria is at war with Iran and Jordan.
        setInAllRows(9, 1005);
        setRelation(5, 3, 1);
        setRelation(5, 7, 1);
    }
    int invasion(int c, int k) { return db.getInvadeData(c).at(0)->InvadeData[static_cast<std::size_t>(k)]; }
    IntArray blockade() { return db.getBlockadeData().at(0)->BlockadeData; }
};

TEST_F(LosingTest, ConquestHandsTheLostCountryAndItsHoldingsToTheConqueror) {
    Losing::updateLosing(handler, 5, 1008);
    for (int c = 1; c <= 17; ++c) {
        EXPECT_EQ(relationRow(c)[5], 1008) << c;
        EXPECT_EQ(relationRow(c)[9], 1008) << c;
        EXPECT_EQ(invasion(c, 5), 0) << c;
        EXPECT_EQ(invasion(c, 4), 1) << c;
    }
    // The blockade marks of 3 and 7 go because Syria was at war with them; country 4 was not at
    // war with it and keeps its mark.
    EXPECT_EQ(blockade()[3], 0);
    EXPECT_EQ(blockade()[7], 0);
    EXPECT_EQ(blockade()[4], 1);
    EXPECT_TRUE(handler.activateBordersFix);
    EXPECT_TRUE(handler.updateMapUI);
    EXPECT_EQ(handler.CheckActivePlayer[5], 0);
    EXPECT_EQ(handler.CheckActivePlayer[4], 1);
}

TEST_F(LosingTest, ALossCodeTakesTheHoldingsDownWithIt) {
    Losing::updateLosing(handler, 5, 10002);
    for (int c = 1; c <= 17; ++c) {
        EXPECT_EQ(relationRow(c)[5], 10002) << c;
        EXPECT_EQ(relationRow(c)[9], 10002) << c;
    }
}

TEST_F(LosingTest, ACodeBelowOwnershipLeavesTheHoldingsAlone) {
    // 500 is written for the loser, but Kuwait keeps 1005 and so still names Syria as its holder.
    Losing::updateLosing(handler, 5, 500);
    for (int c = 1; c <= 17; ++c) {
        EXPECT_EQ(relationRow(c)[5], 500) << c;
        EXPECT_EQ(relationRow(c)[9], 1005) << c;
    }
}

TEST_F(LosingTest, NoTargetOnlyAsksForTheBorderRepair) {
    // With target 0 the repair request is the one effect. A real target with code 0 likewise
    // leaves relations and the activity mark alone.
    Losing::updateLosing(handler, 0, 1008);
    EXPECT_TRUE(handler.activateBordersFix);
    EXPECT_FALSE(handler.updateMapUI);
    EXPECT_EQ(relationRow(8)[5], 5);
    Losing::updateLosing(handler, 5, 0);
    EXPECT_EQ(relationRow(8)[5], 5);
    EXPECT_EQ(handler.CheckActivePlayer[5], 1);
}

TEST_F(LosingTest, AZombieCountryLosesItsMarkFirst) {
    IntArray zombies = byCountry(0);
    zombies[5] = 1;
    db.updateZombiesData(std::make_shared<TblZombies>(1, zombies));
    // The mark is cleared when DifficultyX is 8; with 5 it stays even through a full conquest.
    handler.DifficultyX = 8;
    Losing::updateLosing(handler, 5, 0);  // even without a loss code
    EXPECT_EQ(db.getZombiesData().at(0)->ZombiesCountryData[5], 0);
}

TEST_F(LosingTest, OutsideTheZombiesModeTheMarkStays) {
    IntArray zombies = byCountry(0);
    zombies[5] = 1;
    db.updateZombiesData(std::make_shared<TblZombies>(1, zombies));
    handler.DifficultyX = 5;
    Losing::updateLosing(handler, 5, 1008);
    EXPECT_EQ(db.getZombiesData().at(0)->ZombiesCountryData[5], 1);
}

}  // namespace
