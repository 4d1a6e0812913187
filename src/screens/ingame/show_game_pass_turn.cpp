#include "screens/ingame/show_game_pass_turn.h"

#include "engine/core/game_object.h"

void showGamePassTurn::buildLayout(ScreenKit& kit) {
    kit.frame(gameObject(), &LanguageData::app_name, [this] { goBack(); });
}
