#include "screens/start/single_player_entry.h"

#include <algorithm>

#include "state/database.h"
#include "state/new_game_resets.h"
#include "state/zimo_handler.h"
#include "turn/general_news_page_flag.h"

namespace {

// The single-player setup asks for a country of the new game.
constexpr int kPickerForNewSinglePlayerGame = 1;
constexpr int kSinglePlayerGame = 1;

// Shared by both ways into the setup of a new game.
void resetForNewGame(Zimo_Handler& handler, Database& db) {
    handler.typeOfGamePlaying = kSinglePlayerGame;
    handler.selectScreenForCountryID = kPickerForNewSinglePlayerGame;
    Functions::resetMultiplayerData(handler);
    Functions::resetCustomParameters(handler);
    db.emptyPlayersData();
}

}  // namespace

SinglePlayerEntries singlePlayerEntries(Database& db) {
    return {
        .continuePlaying = db.verifyPlayingGame() >= 1 && db.checkHotSeatPlayersTable() == 0,
        .loadPlaying = db.verifyIfHaveBackup() > 0,
        .score = db.countHighScore() > 0,
    };
}

bool hasStoredGame(Database& db) { return db.verifyPlayingGame() > 0; }

void prepareNewSinglePlayerGame(Zimo_Handler& handler, Database& db) {
    handler.gameScenario = 0;
    handler.customScenarioChange = 0;
    handler.customScenarioSet = 0;
    resetForNewGame(handler, db);
}

void discardStoredGameForNewOne(Zimo_Handler& handler, Database& db) { resetForNewGame(handler, db); }

void continueStoredGame(Zimo_Handler& handler) { renewGeneralNews(handler); }

void loadGameFromBackupCopy(Zimo_Handler& handler, Database& db) {
    db.loadDataFromBackupTables();
    handler.getSandboxInformation();
    // The copy lives in memory only: after a restart it is all 0 and the restored record stands.
    const auto& backup = Zimo_Handler::customBackupFields();
    const bool copiedThisRun = std::any_of(backup.begin(), backup.end(), [&](auto f) { return handler.*f > 0; });
    if (copiedThisRun) {
        const auto& custom = Zimo_Handler::customSettings();
        // custom1 to custom9, then the scenario in place of custom10, then custom11 to custom15.
        for (int n = 1; n <= 15; ++n) {
            const int value = handler.customBackup(n);
            if (n == 10)
                handler.gameScenario = value;
            else
                handler.*custom[static_cast<std::size_t>(n - 1)] = value;
        }
    }
    handler.updateSandBoxInformation();
    handler.loadActivated = true;
    renewGeneralNews(handler);
}
