#include "screens/ingame/menu_select_news.h"

#include "engine/core/game_object.h"

void menuSelectNews::buildLayout(ScreenKit& kit) {
    kit.frame(gameObject(), &LanguageData::app_name, [this] { goBack(); });
}
