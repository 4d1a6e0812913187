// Saving the scenario into one of the account's ten slots and loading it back, against the save
// file: the record it writes, a save the file refuses, and a save after the account id changed.
#include "screens/scenario/scenario_slots.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "scenario_fixture.h"
#include "state/state_fixture.h"

namespace {

using namespace scenario_test;

// Checks that the handler's save fields, the stored record and the save file stay in step when a
// slot is saved or loaded. Removing the data folder makes a save fail, which shows whether a
// refused write is undone in memory as well. The class adds the folder switch and the file lookup
// to StateFixture. The reference that fileRecord returns points into document_, so it is good only
// until the next call, and tests ask for it again after a further save.
class ScenarioSlots : public StateFixture {
protected:
    // The account's record as the save file holds it.
    const TblCustomScenario& fileRecord() {
        document_ = fileDocument();
        // EXPECT and not ASSERT, since ASSERT cannot be used in a function that returns a value.
        // The count of one also proves that repeated saves update the account's record instead of
        // adding another.
        EXPECT_EQ(document_.tblCustomScenario.size(), 1u);
        return *document_.tblCustomScenario.front();
    }
    // Makes the data folder vanish, so that the next save cannot write the file; and back.
    void loseTheFolder() { std::filesystem::remove_all(folder.path()); }
    // Only an empty folder comes back, because the save file was removed with the old one;
    // whatever is read from it afterwards was written by a later save.
    void getTheFolderBack() { std::filesystem::create_directories(folder.path()); }

    SaveData document_;
};

TEST_F(ScenarioSlots, ASavedScenarioLoadsBackInAFreshRun) {
    customScenarioReset(handler);
    fillEveryField(handler);
    const std::string text = writeScenarioSlotString(handler);
    ASSERT_EQ(db.checkCustomScenarioTable(), 0);
    // The name is stored beside the string: its commas and blanks stay.
    ASSERT_TRUE(saveScenarioToSlot(handler, 4, " Spring, 1990 "));
    EXPECT_EQ(handler.customScenarioSaveSet4, 1);
    EXPECT_EQ(handler.customScenarioSaveName4, " Spring, 1990 ");
    EXPECT_EQ(handler.customScenarioSaveData4, text);
    // The dialog marks the scenario saved, not the save.
    EXPECT_EQ(handler.customScenarioChange, 0);
    EXPECT_EQ(handler.customScenarioSet, 0);

    const TblCustomScenario& record = fileRecord();
    EXPECT_EQ(record.CustomScenarioSaveSet4, 1);
    EXPECT_EQ(record.CustomScenarioSaveName4, " Spring, 1990 ");
    EXPECT_EQ(record.CustomScenarioSaveData4, text);
    EXPECT_EQ(record.CustomScenarioSaveSet3, 0);

    // A new manager, database and handler on the same folder share no scenario data with the first
    // ones, so the loaded values can only come from the file.
    SaveManager nextRun{folder.path(), log};
    Zimo_Handler next;
    Database nextDb{nextRun, next};
    next.db = &nextDb;
    next.getCustomScenarioInformation();
    EXPECT_EQ(next.customScenarioSaveName4, " Spring, 1990 ");
    ASSERT_EQ(loadScenarioFromSlot(next, 4, log), SlotStringFault::None);
    EXPECT_EQ(writeScenarioSlotString(next), text);
    // The expected marks come from a separate read of the same string and not from the saving
    // handler, because fillEveryField sets the slots without touching the marks.
    EXPECT_EQ(marksOf(next), marksOf([&] {
                  Zimo_Handler h;
                  EXPECT_EQ(readScenarioSlotString(h, text), SlotStringFault::None);
                  return h;
              }()));
    EXPECT_EQ(next.customScenarioSaveData4, text);
}

TEST_F(ScenarioSlots, ASecondSaveKeepsTheOtherSlots) {
    customScenarioReset(handler);
    ASSERT_TRUE(saveScenarioToSlot(handler, 1, "first"));
    handler.alliancesNumber = 3;
    ASSERT_TRUE(saveScenarioToSlot(handler, 10, ""));
    EXPECT_EQ(db.checkCustomScenarioTable(), 1);
    const TblCustomScenario& record = fileRecord();
    EXPECT_EQ(record.CustomScenarioSaveName1, "first");
    EXPECT_EQ(record.CustomScenarioSaveSet10, 1);
    EXPECT_EQ(record.CustomScenarioSaveName10, "");
    EXPECT_NE(record.CustomScenarioSaveData1, record.CustomScenarioSaveData10);
}

TEST_F(ScenarioSlots, ASlotOutsideTheTenStoresTheRecordUnchanged) {
    customScenarioReset(handler);
    ASSERT_TRUE(saveScenarioToSlot(handler, 2, "two"));
    for (const int slot : {0, 11, -3}) {
        SCOPED_TRACE(slot);
        EXPECT_TRUE(saveScenarioToSlot(handler, slot, "nowhere"));
        const TblCustomScenario& record = fileRecord();
        EXPECT_EQ(record.CustomScenarioSaveName2, "two");
        EXPECT_EQ(record.CustomScenarioSaveSet1, 0);
        EXPECT_EQ(record.CustomScenarioSaveSet3, 0);
    }
}

TEST_F(ScenarioSlots, ASaveTheFileRefusesPutsTheSlotBackAndALaterSaveLands) {
    customScenarioReset(handler);
    ASSERT_TRUE(saveScenarioToSlot(handler, 6, "old"));
    const std::string oldText = handler.customScenarioSaveData6;
    // Makes the working scenario differ from the one in slot 6. Without this the data check after
    // the refused save would pass even if the new text had stayed.
    handler.relationsNumber = 4;

    loseTheFolder();
    EXPECT_FALSE(saveScenarioToSlot(handler, 6, "new"));
    EXPECT_EQ(handler.customScenarioSaveSet6, 1);
    EXPECT_EQ(handler.customScenarioSaveName6, "old");
    EXPECT_EQ(handler.customScenarioSaveData6, oldText);
    // The store holds what the handler holds.
    const auto stored = db.getCustomScenarioData();
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored.front()->CustomScenarioSaveName6, "old");
    EXPECT_EQ(stored.front()->CustomScenarioSaveData6, oldText);

    getTheFolderBack();
    ASSERT_TRUE(saveScenarioToSlot(handler, 6, "new"));
    EXPECT_EQ(fileRecord().CustomScenarioSaveName6, "new");
    // Only the slot was put back, not the working scenario: relationsNumber is still 4, and the
    // repeated save stores it.
    EXPECT_EQ(fileRecord().CustomScenarioSaveData6, writeScenarioSlotString(handler));
}

TEST_F(ScenarioSlots, AFirstSaveTheFileRefusesLeavesAnEmptySlot) {
    customScenarioReset(handler);
    saves.saveData();
    loseTheFolder();
    EXPECT_FALSE(saveScenarioToSlot(handler, 3, "first"));
    EXPECT_EQ(handler.customScenarioSaveSet3, 0);
    EXPECT_EQ(handler.customScenarioSaveName3, "");
    EXPECT_EQ(handler.customScenarioSaveData3, "");
    getTheFolderBack();
    ASSERT_TRUE(saveScenarioToSlot(handler, 3, "first"));
    EXPECT_EQ(fileRecord().CustomScenarioSaveSet3, 1);
}

TEST_F(ScenarioSlots, ASaveAfterTheAccountIdChangedLands) {
    customScenarioReset(handler);
    handler.uID = 5;
    ASSERT_TRUE(saveScenarioToSlot(handler, 1, "as five"));
    handler.uID = 9;
    ASSERT_TRUE(saveScenarioToSlot(handler, 2, "as nine"));
    // One record is left, now with User 9, and it still holds the slot saved under id 5. A
    // separate record for each id would fail the count in fileRecord.
    const TblCustomScenario& record = fileRecord();
    EXPECT_EQ(record.User, 9);
    EXPECT_EQ(record.CustomScenarioSaveName1, "as five");
    EXPECT_EQ(record.CustomScenarioSaveName2, "as nine");
}

TEST_F(ScenarioSlots, ABadStoredStringChangesNothingAndTheLogNamesTheLimit) {
    customScenarioReset(handler);
    fillEveryField(handler);
    handler.customScenarioSaveSet5 = 1;
    // Two pieces where 312 are needed. The log must name the limit that was missed without quoting
    // the stored text, and the slot keeps that text after the failed load.
    handler.customScenarioSaveData5 = "secret,garbage";
    const std::string before = writeScenarioSlotString(handler);
    const auto marksBefore = marksOf(handler);
    EXPECT_EQ(loadScenarioFromSlot(handler, 5, log), SlotStringFault::TooFewValues);
    EXPECT_EQ(writeScenarioSlotString(handler), before);
    EXPECT_EQ(marksOf(handler), marksBefore);
    EXPECT_TRUE(log.contains("fewer than 312 values"));
    EXPECT_FALSE(log.contains("secret"));
    EXPECT_EQ(handler.customScenarioSaveData5, "secret,garbage");
}

TEST_F(ScenarioSlots, ASlotOutsideTheTenReadsTheEmptyText) {
    customScenarioReset(handler);
    handler.alliancesNumber = 2;
    for (const int slot : {0, 11}) {
        SCOPED_TRACE(slot);
        EXPECT_EQ(loadScenarioFromSlot(handler, slot, log), SlotStringFault::TooFewValues);
        EXPECT_EQ(handler.alliancesNumber, 2);
    }
}

TEST_F(ScenarioSlots, SlotNamesAreGivenAsStored) {
    handler.customScenarioSaveSet2 = 1;
    handler.customScenarioSaveName2 = "  two, ";
    // Slot 3 has a name but its saved flag is not set: savedSlotName asks for the flag and gives
    // nothing, while storedSlotName returns the text regardless, and an empty one outside the ten
    // slots.
    handler.customScenarioSaveName3 = "never saved";
    EXPECT_EQ(savedSlotName(handler, 2), "  two, ");
    EXPECT_EQ(savedSlotName(handler, 3), std::nullopt);
    EXPECT_EQ(savedSlotName(handler, 0), std::nullopt);
    EXPECT_EQ(storedSlotName(handler, 3), "never saved");
    EXPECT_EQ(storedSlotName(handler, 11), "");
}

}  // namespace
