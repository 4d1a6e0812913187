#include "screens/ingame/menu_select_main.h"

#include "engine/core/game_object.h"

void menuSelectMain::buildLayout(ScreenKit& kit) {
    kit.frame(gameObject(), &LanguageData::app_name, [this] { goBack(); });
}
