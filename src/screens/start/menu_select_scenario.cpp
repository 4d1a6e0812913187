#include "screens/start/menu_select_scenario.h"

#include "engine/core/game_object.h"

void menuSelectScenario::buildLayout(ScreenKit& kit) {
    kit.frame(gameObject(), &LanguageData::app_name, [this] { goBack(); });
}
