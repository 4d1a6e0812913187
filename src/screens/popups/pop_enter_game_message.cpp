#include "screens/popups/pop_enter_game_message.h"

#include "engine/core/game_object.h"

void popEnterGameMessage::buildLayout(ScreenKit& kit) {
    kit.frame(gameObject(), &LanguageData::app_name, [this] { goBack(); });
}
