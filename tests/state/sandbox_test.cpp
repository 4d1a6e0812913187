// The custom-game settings row.
#include <gtest/gtest.h>

#include <vector>

#include "state_fixture.h"

namespace {

using Sandbox = StateFixture;

TEST_F(Sandbox, ReplaceOnAnEmptyTableResetsToOneZeroRowAndSaves) {
    handler.custom1 = 4;
    handler.custom7 = 1;
    handler.gameScenario = 3;
    // The nines passed in are stored nowhere. With no row to replace, slots 0 to 14 become zero,
    // the handler's settings are cleared as well, and slot 15 takes the handler's scenario.
    ASSERT_TRUE(db.updateSandBoxData(std::make_shared<TblSandbox>(1, IntArray(std::vector<int>(16, 9)))));
    ASSERT_EQ(saves.game().tblSandbox.size(), 1u);
    const auto& row = *saves.game().tblSandbox[0];
    EXPECT_EQ(row.sandID, 1);
    for (int i = 0; i < 15; ++i) EXPECT_EQ(row.sandData[i], 0) << i;
    EXPECT_EQ(row.sandData[15], 3);  // the scenario is not one of the settings
    EXPECT_EQ(handler.custom1, 0);
    EXPECT_EQ(handler.custom7, 0);
    EXPECT_EQ(fileDocument().gameState.tblSandbox.size(), 1u);
}

TEST_F(Sandbox, ReplaceWithOnlyAnotherKeyStoredEndsWithOneRowInsteadOfLooping) {
    // The settings live under key 1, so a row with key 2 doesn't count as one to replace. The
    // outcome is the same reset as on an empty table, and the 30 is lost.
    db.addSandBoxData(std::make_shared<TblSandbox>(2, IntArray(std::vector<int>(16, 5))));
    handler.custom2 = 30;
    ASSERT_TRUE(handler.updateSandBoxInformation());
    ASSERT_EQ(saves.game().tblSandbox.size(), 1u);
    EXPECT_EQ(saves.game().tblSandbox[0]->sandID, 1);
    EXPECT_EQ(saves.game().tblSandbox[0]->sandData[1], 0);
}

TEST_F(Sandbox, LoadingTheSettingsFollowsTheLengthOfTheArray) {
    struct Case {
        std::size_t entries;
        int expectedCustom1;
        int expectedScenario;
    };
    // Slot i holds i + 6, so custom1 reads 6 from slot 0. With 15 entries the settings load but
    // the scenario keeps its 77; with 14 or none the settings become 0 and don't keep the old 99.
    for (const Case& c : {Case{16, 6, 15}, Case{15, 6, 77}, Case{14, 0, 77}, Case{0, 0, 77}}) {
        saves.game().tblSandbox.clear();
        std::vector<int> values(c.entries);
        for (std::size_t i = 0; i < c.entries; ++i) values[i] = static_cast<int>(i) + 6;
        values.resize(c.entries);
        if (c.entries == 16) values[15] = 15;
        db.addSandBoxData(std::make_shared<TblSandbox>(1, IntArray(values)));
        handler.custom1 = 99;
        handler.gameScenario = 77;
        handler.getSandboxInformation();
        EXPECT_EQ(handler.custom1, c.expectedCustom1) << c.entries;
        EXPECT_EQ(handler.gameScenario, c.expectedScenario) << c.entries;
        EXPECT_TRUE(handler.sandBoxData.sameArrayAs(saves.game().tblSandbox[0]->sandData)) << c.entries;
    }
}

TEST_F(Sandbox, StoredSettingsComeBackFromTheHandlerFields) {
    // The row must exist before the update, which otherwise resets the settings as above.
    handler.addSandBoxInformation();
    handler.custom3 = 40;
    handler.custom15 = 2;
    handler.gameScenario = 100;
    ASSERT_TRUE(handler.updateSandBoxInformation());
    // Clearing the field first proves that the 40 comes back from the stored row.
    handler.custom3 = 0;
    handler.getSandboxInformation();
    EXPECT_EQ(handler.custom3, 40);
    EXPECT_EQ(handler.custom15, 2);
    EXPECT_EQ(handler.gameScenario, 100);
    EXPECT_EQ(db.checkForSandbox(), 1);
}

}  // namespace
