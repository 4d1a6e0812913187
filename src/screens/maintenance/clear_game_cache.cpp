/*
 * Clears the set-aside game and both sets of tables before the single save, whose result it
 * returns.
 */
#include "screens/maintenance/clear_game_cache.h"

#include "state/database.h"
#include "state/save_manager.h"

bool clearGameCache(Database& db, SaveManager& saves) {
    saves.forgetGameSetAside();
    db.emptyPlayersData();
    db.cleanCustomScenarioTable();
    return saves.Save();
}
