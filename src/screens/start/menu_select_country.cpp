/*
 * Builds only a frame titled with the app's name, whose back control calls goBack.
 */
#include "screens/start/menu_select_country.h"

#include "engine/core/game_object.h"

void menuSelectCountry::buildLayout(ScreenKit& kit) {
    kit.frame(gameObject(), &LanguageData::app_name, [this] { goBack(); });
}
