#include "screens/ingame/menu_select_region_screen.h"

#include "engine/core/game_object.h"

void menuSelectRegionScreen::buildLayout(ScreenKit& kit) {
    kit.frame(gameObject(), &LanguageData::app_name, [this] { goBack(); });
}
