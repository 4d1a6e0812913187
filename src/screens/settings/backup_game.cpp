#include "screens/settings/backup_game.h"

#include <algorithm>
#include <array>
#include <cstddef>

#include "state/database.h"
#include "state/zimo_handler.h"

namespace {

using H = Zimo_Handler;

// The game field of customBackup1 to customBackup15: the scenario number takes the place of
// custom10, which only the sandbox row itself carries.
const std::array<int H::*, 15>& backedUpFields() {
    static const std::array<int H::*, 15> fields{
        &H::custom1, &H::custom2,      &H::custom3,  &H::custom4,  &H::custom5,  &H::custom6,  &H::custom7, &H::custom8,
        &H::custom9, &H::gameScenario, &H::custom11, &H::custom12, &H::custom13, &H::custom14, &H::custom15};
    return fields;
}

}  // namespace

bool hasBackupGame(Database& db) { return db.verifyIfHaveBackup() > 0; }

void saveGameToBackup(Zimo_Handler& handler, Database& db) {
    db.emptySavedData();
    db.copyDataToBackupTables();
    handler.getSandboxInformation();
    const auto& backups = Zimo_Handler::customBackupFields();
    for (std::size_t i = 0; i < backups.size(); ++i) handler.*backups[i] = handler.*backedUpFields()[i];
}

bool loadGameFromBackup(Zimo_Handler& handler, Database& db) {
    if (!hasBackupGame(db)) return false;
    db.loadDataFromBackupTables();
    handler.getSandboxInformation();
    const auto& backups = Zimo_Handler::customBackupFields();
    // After a restart nothing was kept: the backup's own sandbox row stands.
    const bool kept = std::any_of(backups.begin(), backups.end(), [&](int H::*field) { return handler.*field > 0; });
    if (kept)
        for (std::size_t i = 0; i < backups.size(); ++i) handler.*backedUpFields()[i] = handler.*backups[i];
    handler.updateSandBoxInformation();
    handler.loadActivated = true;
    return true;
}
