#include "screens/scenario/show_game_custom_scenario_relations_main.h"

#include "engine/ui/kit.h"

void showGameCustomScenarioRelationsMain::buildLayout(ScreenKit& kit) {
    kit.frame(gameObject(), &LanguageData::_GAMEUPDATE1537, [this] { goBack(); });
}
