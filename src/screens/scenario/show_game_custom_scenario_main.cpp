#include "screens/scenario/show_game_custom_scenario_main.h"

#include "engine/ui/kit.h"

void showGameCustomScenarioMain::buildLayout(ScreenKit& kit) {
    kit.frame(gameObject(), &LanguageData::_GAMEUPDATE1513, [this] { goBack(); });
}
