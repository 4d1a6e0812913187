#include "screens/start/pop_single_player_continue.h"

#include "engine/core/game_object.h"

void popSinglePlayerContinue::buildLayout(ScreenKit& kit) {
    kit.frame(gameObject(), &LanguageData::app_name, [this] { goBack(); });
}
