#include "screens/popups/pop_error_show.h"

#include "engine/core/game_object.h"

void popErrorShow::buildLayout(ScreenKit& kit) {
    kit.frame(gameObject(), &LanguageData::app_name, [this] { goBack(); });
}
