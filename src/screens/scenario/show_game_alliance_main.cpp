#include "screens/scenario/show_game_alliance_main.h"

#include "engine/ui/kit.h"

void showGameAllianceMain::buildLayout(ScreenKit& kit) {
    kit.frame(gameObject(), &LanguageData::_GAMEUPDATE1517, [this] { goBack(); });
}
