#include "screens/scenario/show_game_alliance_select_flags.h"

#include "engine/ui/kit.h"

void showGameAllianceSelectFlags::buildLayout(ScreenKit& kit) {
    kit.frame(gameObject(), &LanguageData::_GAMEUPDATE1512, [this] { goBack(); });
}
