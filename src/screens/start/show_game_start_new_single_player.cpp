#include "screens/start/show_game_start_new_single_player.h"

#include "engine/core/game_object.h"

void showGameStartNewSinglePlayer::buildLayout(ScreenKit& kit) {
    kit.frame(gameObject(), &LanguageData::app_name, [this] { goBack(); });
}
