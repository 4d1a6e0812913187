#include "screens/start/menu_select_difficulty.h"

#include "engine/core/game_object.h"

void menuSelectDifficulty::buildLayout(ScreenKit& kit) {
    kit.frame(gameObject(), &LanguageData::app_name, [this] { goBack(); });
}
