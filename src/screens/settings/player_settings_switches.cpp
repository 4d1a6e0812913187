/*
 * Flips a stored yes/no setting through a member pointer, saves at once and returns the new value,
 * so a caller can update its mark without reading the settings again.
 */
#include "screens/settings/player_settings_switches.h"

#include "state/database.h"
#include "state/save_manager.h"

namespace {

bool flipAndSave(SaveManager& saves, bool PlayerSettingsData::*setting) {
    PlayerSettingsData& settings = saves.PlayerSettings();
    settings.*setting = !(settings.*setting);
    saves.Save();
    return settings.*setting;
}

}  // namespace

bool switchSound(SaveManager& saves) { return flipAndSave(saves, &PlayerSettingsData::sound); }

bool switchGameHelp(SaveManager& saves) { return flipAndSave(saves, &PlayerSettingsData::gameHelp); }

// The hot-seat table is queried only when a game is stored.
bool offersGameRepair(Database& db) { return db.verifyPlayingGame() >= 1 && db.checkHotSeatPlayersTable() == 0; }
