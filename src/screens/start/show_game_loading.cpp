#include "screens/start/show_game_loading.h"

#include "engine/core/game_object.h"

void showGameLoading::buildLayout(ScreenKit& kit) {
    kit.frame(gameObject(), &LanguageData::app_name, [this] { goBack(); });
}
