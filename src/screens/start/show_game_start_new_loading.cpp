#include "screens/start/show_game_start_new_loading.h"

#include "engine/core/game_object.h"

void showGameStartNewLoading::buildLayout(ScreenKit& kit) {
    kit.frame(gameObject(), &LanguageData::app_name, [this] { goBack(); });
}
