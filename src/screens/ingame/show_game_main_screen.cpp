#include "screens/ingame/show_game_main_screen.h"

#include "engine/core/game_object.h"

void showGameMainScreen::buildLayout(ScreenKit& kit) {
    kit.frame(gameObject(), &LanguageData::app_name, [this] { goBack(); });
}
