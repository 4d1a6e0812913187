/*
 * Writes a menu's choice into the handler field its setting points to, and picks the screen the
 * menu returns to.
 */
#include "screens/start/sandbox_options.h"

#include "state/codes/kind_of_game.h"
#include "state/zimo_handler.h"

void storeSandboxChoice(Zimo_Handler& handler, const SandboxSetting& setting, int passed) {
    if (setting.store == SandboxStore::BudgetShare) {
        // Returns before the save as well, so such a value changes neither the field nor the
        // stored row.
        if (passed <= 0) return;
        handler.*setting.field = kBudgetStep * passed;
    } else {
        handler.*setting.field = passed;
    }
    handler.updateSandBoxInformation();
}

std::optional<ScreenId> sandboxMenuReturn(const Zimo_Handler& handler, SandboxReturn back) {
    if (back == SandboxReturn::SinglePlayerSetup) return ScreenId::showGameStartNewSinglePlayer;
    switch (handler.typeOfGamePlaying) {
        case KindOfGame::SinglePlayer: return ScreenId::showGameStartNewSinglePlayer;
        case KindOfGame::Online: return ScreenId::showGameMultiplayerOnlineCreateWorld;
        default: return std::nullopt;
    }
}
