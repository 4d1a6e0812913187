// Relation working slots: the working copy against the row's own array, and independence.
#include <gtest/gtest.h>

#include "state_fixture.h"

namespace {

class RelationSlotsTest : public StateFixture {
protected:
    // Rows 0 to 17; row 0 all zero, row c holds 100 in its own entry and 5 elsewhere.
    void addRelationRows() {
        for (int c = 0; c <= 17; ++c) {
            IntArray row = byCountry(c == 0 ? 0 : 5);
            if (c > 0) row[static_cast<std::size_t>(c)] = 100;
            db.addRelationsData(std::make_shared<TblRelations>(c, row));
        }
    }
    IntArray stored(int c) { return db.getRelationsDataID(c).at(0)->RelationsCountryData; }
};

TEST_F(RelationSlotsTest, TheWorkingCopyReachesTheTableOnlyThroughACopyingStore) {
    addRelationRows();
    handler.getPlayerRelationDataX(3);
    EXPECT_EQ(handler.RPlayerIDX, 3);
    EXPECT_TRUE(handler.relationsDataX.sameArrayAs(stored(3)));
    EXPECT_FALSE(handler.relationsIDX.sameArrayAs(stored(3)));
    handler.relationsIDX[4] = 1;
    EXPECT_EQ(stored(3)[4], 5);
    handler.updatePlayerDiplomacyX(1);
    EXPECT_EQ(stored(3)[4], 1);
    handler.relationsIDX[4] = 9;  // the stored array is a copy
    EXPECT_EQ(stored(3)[4], 1);
}

TEST_F(RelationSlotsTest, TheRowsOwnArrayChangesTheTableAtOnce) {
    addRelationRows();
    handler.getPlayerRelationDataY(3);
    handler.relationsDataY[4] = 2;
    EXPECT_EQ(stored(3)[4], 2);
    handler.relationsIDY[4] = 8;
    handler.updatePlayerDiplomacyY(0);  // the row's own array, not the copy
    EXPECT_EQ(stored(3)[4], 2);
    EXPECT_TRUE(stored(3).sameArrayAs(handler.relationsDataY));
}

TEST_F(RelationSlotsTest, EachLetterLoadsItsOwnSlot) {
    addRelationRows();
    using Load = void (Zimo_Handler::*)(int);
    const std::pair<Load, const Zimo_Handler::RelationSlot*> slots[] = {
        {&Zimo_Handler::getPlayerRelationDataX, &Zimo_Handler::relationSlotX()},
        {&Zimo_Handler::getPlayerRelationDataY, &Zimo_Handler::relationSlotY()},
        {&Zimo_Handler::getPlayerRelationDataYY, &Zimo_Handler::relationSlotYY()},
        {&Zimo_Handler::getPlayerRelationDataZ, &Zimo_Handler::relationSlotZ()},
        {&Zimo_Handler::getPlayerRelationDataZZ, &Zimo_Handler::relationSlotZZ()},
        {&Zimo_Handler::getPlayerRelationDataT, &Zimo_Handler::relationSlotT()},
        {&Zimo_Handler::getPlayerRelationDataL, &Zimo_Handler::relationSlotL()}};
    int country = 1;
    for (auto [load, slot] : slots) (handler.*load)(country++);
    country = 1;
    for (auto [load, slot] : slots) {
        EXPECT_EQ(handler.*slot->RPlayerID, country);
        EXPECT_EQ((handler.*slot->relationsID)[static_cast<std::size_t>(country)], 100);
        ++country;
    }
}

TEST_F(RelationSlotsTest, AMissingRowClearsTheKeyAndKeepsThePreviousCopy) {
    addRelationRows();
    handler.getPlayerRelationDataZ(2);
    IntArray previous = handler.relationsIDZ;
    handler.getPlayerRelationDataZ(40);
    EXPECT_EQ(handler.RPlayerIDZ, 0);
    EXPECT_TRUE(handler.relationsDataZ.absent());
    EXPECT_TRUE(handler.relationsIDZ.sameArrayAs(previous));
    auto before = saves.game().tblRelations;
    handler.updatePlayerDiplomacyZ(1);
    EXPECT_EQ(saves.game().tblRelations, before);
}

TEST_F(RelationSlotsTest, TheThreeTLoadLeavesTheWorkingCopyAlone) {
    addRelationRows();
    handler.getPlayerRelationDataT(1);
    IntArray copy = handler.relationsIDT;
    handler.getPlayerRelationDataTTT(6);
    EXPECT_EQ(handler.RPlayerIDT, 6);
    EXPECT_TRUE(handler.relationsDataT.sameArrayAs(stored(6)));
    EXPECT_TRUE(handler.relationsIDT.sameArrayAs(copy));
}

TEST_F(RelationSlotsTest, ScenarioUpdateSetsTheEntryInEveryRow) {
    addRelationRows();
    handler.updateScenarioData(4, 1003);
    for (int c = 1; c <= 17; ++c) EXPECT_EQ(stored(c)[4], 1003) << c;
    EXPECT_EQ(stored(0)[4], 0);  // row 0 is never stored
}

TEST_F(RelationSlotsTest, IndependenceSetsTheFreedCountrysRelationsToSeven) {
    addRelationRows();
    // 9 is annexed by 1 (held: its own entry is not 100); 3 owned 4, which the caller freed.
    IntArray nine = stored(9);
    nine[9] = 1001;
    nine[4] = 6;
    IntArray four = stored(4);
    four[3] = 10;
    four[0] = 2;
    four[12] = 1001;  // an annexation code stays
    IntArray three = stored(3);
    three[4] = 10;
    handler.giveIndependence(3, 4);
    EXPECT_TRUE(handler.updateMapUI);
    EXPECT_EQ(handler.independenceOwnerCountry, 3);
    EXPECT_EQ(handler.independenceTargetCountryID, 4);
    for (int c : {1, 2, 5, 6, 7, 8, 10, 11, 12, 13, 14, 15, 16, 17}) EXPECT_EQ(stored(c)[4], 7) << c;
    EXPECT_EQ(stored(9)[4], 6);
    EXPECT_EQ(stored(3)[4], 10);
    const IntArray freed = stored(4);
    EXPECT_EQ(freed[3], 10);
    EXPECT_EQ(freed[4], 100);
    EXPECT_EQ(freed[0], 2);  // entry 0 belongs to no country: left as it was
    EXPECT_EQ(freed[12], 1001);
    for (int c : {1, 2, 5, 9, 17}) EXPECT_EQ(freed[static_cast<std::size_t>(c)], 7) << c;
}

// As in every game: entry 0 of each row is 0, and freeing a country keeps it so in all of them.
TEST_F(RelationSlotsTest, IndependenceLeavesEntryZeroOfEveryRowAtZero) {
    for (int c = 0; c <= 17; ++c) {
        IntArray row = byCountry(0);
        for (int k = 1; k <= 17 && c > 0; ++k) row[static_cast<std::size_t>(k)] = k == c ? 100 : 6;
        db.addRelationsData(std::make_shared<TblRelations>(c, row));
    }
    // The freed country's entry for a third country shows the rest of its row was rewritten.
    const struct { int owner, freed, third; } cases[] = {{6, 13, 1}, {1, 17, 2}, {17, 1, 2}};
    for (const auto& f : cases) {
        SCOPED_TRACE("owner " + std::to_string(f.owner) + ", freed " + std::to_string(f.freed));
        handler.giveIndependence(f.owner, f.freed);
        for (int c = 0; c <= 17; ++c) EXPECT_EQ(stored(c)[0], 0) << "row " << c;
        EXPECT_EQ(stored(f.freed)[static_cast<std::size_t>(f.third)], 7);
    }
}

TEST_F(RelationSlotsTest, IndependenceRaisesTheMapFlagEvenWhenNothingChanges) {
    handler.giveIndependence(3, 4);  // no relation rows at all
    EXPECT_TRUE(handler.updateMapUI);
}

}  // namespace
