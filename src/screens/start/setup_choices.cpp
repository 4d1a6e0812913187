/*
 * Applies the choices of the difficulty and scenario menus to the handler and names the screen to
 * open next. The kind of game decides the route, and in online games searchOption tells a world
 * search from the creation of a world. No screen is opened here: the caller gets a screen id, or
 * none when the menu should stay.
 */
#include "screens/start/setup_choices.h"

#include "screens/start/scenario_data.h"
#include "state/codes/kind_of_game.h"
#include "state/zimo_handler.h"

namespace {

// The search option counts in online games alone; with the same value in a hot-seat game the
// scenario is stored as usual.
bool searchesByScenario(const Zimo_Handler& handler) {
    return handler.typeOfGamePlaying == KindOfGame::Online && handler.searchOption == kSearchByScenario;
}

}  // namespace

ScreenId difficultySetupOf(const Zimo_Handler& handler) {
    return handler.typeOfGamePlaying == KindOfGame::HotSeat ? ScreenId::showGameStartNewMultiplayer
                                                            : ScreenId::showGameStartNewSinglePlayer;
}

ScreenId chooseDifficulty(Zimo_Handler& handler, int difficulty) {
    handler.selectedDifficultyDone = difficulty;
    return difficultySetupOf(handler);
}

ScreenId scenarioSetupOf(const Zimo_Handler& handler) {
    switch (handler.typeOfGamePlaying) {
        case KindOfGame::HotSeat: return ScreenId::showGameStartNewMultiplayer;
        case KindOfGame::Online:
            return handler.searchOption == kSearchByScenario ? ScreenId::showGameMultiplayerOnlineWorldsLobby
                                                             : ScreenId::showGameMultiplayerOnlineCreateWorld;
        default: return ScreenId::showGameStartNewSinglePlayer;
    }
}

std::optional<ScreenId> chooseScenario(Zimo_Handler& handler, int scenario) {
    if (searchesByScenario(handler)) {
        // The number goes to searchScenario alone: gameScenario and the stored settings row are
        // not touched by a search.
        handler.worldSearchStatus = 0;
        handler.searchScenario = scenario;
        handler.updateSearchByScenarioScreen = true;
        handler.PostGameMultiplayerSearchWorld();
        return std::nullopt;
    }
    const bool online = handler.typeOfGamePlaying == KindOfGame::Online;
    // An online world cannot carry a custom scenario; its editor still opens.
    handler.gameScenario = online && scenario == kCustomScenario ? kNoScenario : scenario;
    // The setups reload the stored settings when shown, the scenario with them.
    handler.updateSandBoxInformation();
    // Tests the scenario passed, not gameScenario: online, a choice of 100 has just been stored as
    // 0, yet it must still reach the editor.
    if (scenario != kCustomScenario) return scenarioSetupOf(handler);
    if (handler.customScenarioSet == 0) customScenarioReset(handler);
    return ScreenId::showGameCustomScenarioMain;
}
