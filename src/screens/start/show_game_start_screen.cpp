#include "screens/start/show_game_start_screen.h"

#include "engine/core/game_object.h"

void showGameStartScreen::buildLayout(ScreenKit& kit) {
    kit.frame(gameObject(), &LanguageData::app_name, [this] { goBack(); });
}
