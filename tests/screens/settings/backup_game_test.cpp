// The save and load of the in-game menu as operations over the record store: whole-state copies,
// the sandbox values kept in the customBackup fields of this run (the scenario number in the
// place of custom10), and an empty backup that changes nothing.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "screens/settings/backup_game.h"
#include "state/countries.h"
#include "state/state_fixture.h"
#include "support/new_game.h"

namespace {

constexpr int kSavedScenario = 7;
constexpr int kChangedScenario = 3;

class BackupGame : public StateFixture {
protected:
    BackupGame() { newgame::build(handler, countries::Syria, /*difficulty=*/2, kSavedScenario); }

    // Sandbox values custom1 .. custom15 = base + n, stored as the sandbox row.
    void storeSandbox(int base, int scenario) {
        for (int n = 1; n <= 15; ++n) handler.*customField(n) = base + n;
        handler.gameScenario = scenario;
        ASSERT_TRUE(handler.updateSandBoxInformation());
    }
    static int Zimo_Handler::*customField(int n) {
        static constexpr int Zimo_Handler::*fields[] = {
            &Zimo_Handler::custom1,  &Zimo_Handler::custom2,  &Zimo_Handler::custom3,  &Zimo_Handler::custom4,
            &Zimo_Handler::custom5,  &Zimo_Handler::custom6,  &Zimo_Handler::custom7,  &Zimo_Handler::custom8,
            &Zimo_Handler::custom9,  &Zimo_Handler::custom10, &Zimo_Handler::custom11, &Zimo_Handler::custom12,
            &Zimo_Handler::custom13, &Zimo_Handler::custom14, &Zimo_Handler::custom15};
        return fields[n - 1];
    }
    std::size_t storedCountries() { return saves.game().tblCountry.size(); }
    const TblSandbox& storedSandbox() { return *saves.game().tblSandbox.at(0); }
};

TEST_F(BackupGame, SavingCopiesTheGameAndKeepsTheSandboxValuesWithTheScenarioInPlaceOfCustom10) {
    storeSandbox(10, kSavedScenario);
    handler.gameScenario = 0;  // read back from the row by the save
    saveGameToBackup(handler, db);

    EXPECT_EQ(db.verifyIfHaveBackup(), static_cast<int>(storedCountries()));
    EXPECT_EQ(fileDocument().backupGameState.tblCountry.size(), storedCountries()) << "the file is written";
    for (int n = 1; n <= 15; ++n) {
        SCOPED_TRACE("customBackup" + std::to_string(n));
        EXPECT_EQ(handler.customBackup(n), n == 10 ? kSavedScenario : 10 + n);
    }
}

TEST_F(BackupGame, ALoadInTheSameRunPutsBackTheSavedValuesAndKeepsCustom10OfTheBackupRow) {
    storeSandbox(10, kSavedScenario);
    saveGameToBackup(handler, db);
    // Played on: the running game's sandbox row changes; the backup's stays.
    storeSandbox(50, kChangedScenario);
    handler.customBackup7 = 0;  // one kept value of 0 is copied back as 0 all the same

    ASSERT_TRUE(loadGameFromBackup(handler, db));
    EXPECT_EQ(handler.gameScenario, kSavedScenario);
    EXPECT_EQ(handler.custom7, 0);
    EXPECT_EQ(handler.custom10, 20) << "custom10 as the backup's row holds it";
    EXPECT_EQ(handler.custom3, 13);
    EXPECT_EQ(storedSandbox().sandData[2], 13) << "stored as the sandbox row";
    EXPECT_EQ(storedSandbox().sandData[15], kSavedScenario);
    EXPECT_TRUE(handler.loadActivated);
    EXPECT_EQ(fileDocument().gameState.tblSandbox.at(0)->sandData[2], 13);
}

TEST_F(BackupGame, AfterARestartTheLoadTakesTheSandboxValuesFromTheBackupRow) {
    storeSandbox(10, kSavedScenario);
    saveGameToBackup(handler, db);
    storeSandbox(50, kChangedScenario);
    for (int n = 1; n <= 15; ++n) handler.customBackup(n) = 0;  // a new run keeps nothing

    ASSERT_TRUE(loadGameFromBackup(handler, db));
    for (int n = 1; n <= 15; ++n) EXPECT_EQ(handler.*customField(n), 10 + n) << "custom" << n;
    EXPECT_EQ(handler.gameScenario, kSavedScenario) << "as the backup's row holds it";
    EXPECT_TRUE(handler.loadActivated);
}

TEST_F(BackupGame, AnEmptyBackupLoadsNothingAndCopiesNothingBack) {
    storeSandbox(50, kChangedScenario);
    for (int n = 1; n <= 15; ++n) handler.customBackup(n) = 90 + n;
    const std::string before = fileText();

    EXPECT_FALSE(loadGameFromBackup(handler, db));
    EXPECT_FALSE(handler.loadActivated);
    EXPECT_EQ(handler.custom3, 53);
    EXPECT_EQ(handler.gameScenario, kChangedScenario);
    EXPECT_EQ(storedSandbox().sandData[2], 53);
    EXPECT_EQ(fileText(), before) << "nothing written";
}

}  // namespace
