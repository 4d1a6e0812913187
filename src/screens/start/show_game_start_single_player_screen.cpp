#include "screens/start/show_game_start_single_player_screen.h"

#include "engine/core/game_object.h"

void showGameStartSinglePlayerScreen::buildLayout(ScreenKit& kit) {
    kit.frame(gameObject(), &LanguageData::app_name, [this] { goBack(); });
}
