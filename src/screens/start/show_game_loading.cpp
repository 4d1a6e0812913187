/*
 * Builds the shared waiting panel with a news heading and sends its Back button to the start
 * screen.
 */
#include "screens/start/show_game_loading.h"

#include "engine/core/game_object.h"
#include "screens/base/waiting_layout.h"

void showGameLoading::buildLayout(ScreenKit& kit) {
    WaitingPanel panel = waitingPanel(kit, gameObject(), [this] { goBack(); });
    waitingHeading(kit, panel, "goNews_txt", &LanguageData::_MULTIPL173);
}

void showGameLoading::goBack() { open(ScreenId::showGameStartScreen, {.setFlag = false}); }
