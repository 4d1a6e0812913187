/*
 * Clears per-turn tables and moves whole game states between the running game and its backup.
 * readyPassTurn resets everything for a turn in one call, while the three multiplayer methods
 * split that work into per-country tables, news of one turn, and power. Backup and restore copy
 * through JSON into a local state first and save only after the copy succeeded.
 */
#include <string>

#include "state/countries.h"
#include "state/database.h"
#include "state/json_form.h"
#include "state/save_manager.h"

namespace {

// A copy that shares no row or array with the original: the state through its JSON form, as the
// save file would give it back.
bool copyThroughJson(const GameStateData& from, GameStateData& to) {
    std::string error;
    return parseGameState(toJsonText(from), to, error);
}

}  // namespace

// Clearing comes first because the loop then adds one row per table for each id from 0 to
// kLastCountry, both included; without it the old rows would stay beside the new ones.
void Database::readyPassTurn() {
    auto& g = game();
    g.tblSpyOP.clear();
    g.tblWarOP.clear();
    g.tblEconomyNews.clear();
    g.tblRelationsNews.clear();
    g.tblSpyNews.clear();
    g.tblWarNews.clear();
    g.tblGeneralNews.clear();
    g.tblPower.clear();
    g.tblRelationsActions.clear();
    g.tblLosers.clear();
    for (int id = 0; id <= countries::kLastCountry; ++id) {
        addSpyOP(std::make_shared<TblSpyOP>(id, getFreshArray()));
        addWarOP(std::make_shared<TblWarOP>(id, getFreshArray()));
        addRelationsActions(std::make_shared<TblRelationsActions>(id, getFreshArray()));
    }
}

// Leaves the news and power tables to the other two multiplayer steps. tblLosers is kept by all
// three, though readyPassTurn clears it.
void Database::readyPassTurnMultiplayer1() {
    auto& g = game();
    g.tblSpyOP.clear();
    g.tblWarOP.clear();
    g.tblRelationsActions.clear();
    for (int id = 0; id <= countries::kLastCountry; ++id) {
        addSpyOP(std::make_shared<TblSpyOP>(id, getFreshArray()));
        addWarOP(std::make_shared<TblWarOP>(id, getFreshArray()));
        addRelationsActions(std::make_shared<TblRelationsActions>(id, getFreshArray()));
    }
}

// Removes only the rows stamped with turnNumber, so news of other turns stays readable.
void Database::readyPassTurnMultiplayer2(int turnNumber) {
    auto& g = game();
    removeRows(g.tblEconomyNews, [&](const TblEconomyNews& r) { return r.EconomyTurnNumber == turnNumber; });
    removeRows(g.tblRelationsNews, [&](const TblRelationsNews& r) { return r.RelationsTurnNumber == turnNumber; });
    removeRows(g.tblSpyNews, [&](const TblSpyNews& r) { return r.SpyTurnNumber == turnNumber; });
    removeRows(g.tblWarNews, [&](const TblWarNews& r) { return r.WarTurnNumber == turnNumber; });
    removeRows(g.tblGeneralNews, [&](const TblGeneralNews& r) { return r.NewsTurnNumber == turnNumber; });
}

void Database::readyPassTurnMultiplayer3() { game().tblPower.clear(); }

void Database::emptyPlayersData() { saves_.emptyRunningGame(); }

void Database::setGameAside() { saves_.setGameAside(); }

bool Database::restoreGameSetAside() { return saves_.restoreGameSetAside(); }

// Changes the state in memory only; nothing is written here.
void Database::emptySavedData() { saves_.saveData().backupGameState = GameStateData(); }

bool Database::copyDataToBackupTables() {
    // One write at the end: the file goes from the old backup straight to the new one, never
    // through an empty backup.
    GameStateData backup;
    // Returning before the assignment keeps the old backup when the copy fails.
    if (!copyThroughJson(game(), backup)) return false;
    saves_.saveData().backupGameState = std::move(backup);
    return saves_.Save();
}

bool Database::loadDataFromBackupTables() {
    // Without this check an empty backup would replace the running game.
    if (verifyIfHaveBackup() == 0) return false;
    GameStateData restored;
    // Copied rather than moved, so the backup stays whole and can be loaded again.
    if (!copyThroughJson(saves_.saveData().backupGameState, restored)) return false;
    saves_.saveData().gameState = std::move(restored);
    return saves_.Save();
}

// A backup counts as present when it holds at least one country row; other tables aren't looked
// at.
int Database::verifyIfHaveBackup() { return static_cast<int>(saves_.saveData().backupGameState.tblCountry.size()); }
