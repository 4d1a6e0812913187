#include "screens/start/start_screen_showing.h"

#include <utility>

#include "state/codes/kind_of_game.h"
#include "state/database.h"
#include "state/save_manager.h"
#include "state/zimo_handler.h"

namespace {

void clearAdvertState(Zimo_Handler& handler, SaveManager& saves) {
    handler.requestInterstitial = false;
    handler.showingAds = false;
    saves.PlayerSettings().buy = 0;
}

}  // namespace

bool recordStartScreenShowing(Zimo_Handler& handler, SaveManager& saves, Database& db, std::string deviceId) {
    // Back from a look at hot-seat or online play that started no game: the stored game returns,
    // and with it its kind, so that it is not taken for the online game emptied below.
    if (db.restoreGameSetAside())
        handler.typeOfGamePlaying = db.checkHotSeatPlayersTable() > 0 ? KindOfGame::HotSeat : KindOfGame::SinglePlayer;
    clearAdvertState(handler, saves);
    PlayerSettingsData& settings = saves.PlayerSettings();
    settings.login += 1;
    saves.Save();
    handler.deviceUniqueID = std::move(deviceId);
    if (!isReturningPlayer(settings.login)) return false;
    // An online game lives on the server; what is left of it here is not offered to continue.
    if (handler.typeOfGamePlaying == KindOfGame::Online) db.emptyPlayersData();
    return true;
}

void startRunAtStartScreen(Zimo_Handler& handler, SaveManager& saves, bool screenReaderOn) {
    handler.loadActivated = false;
    handler.leaveApp = false;
    handler.checkForCountDownInCountriesSelect = false;
    clearAdvertState(handler, saves);
    handler.countBackClicks = 0;
    if (!screenReaderOn) handler.accessibilityCheck = false;
    handler.selectedCountryDone = 0;
    handler.selectedDifficultyDone = 0;
}
