#include "screens/maintenance/pop_exit_game.h"

#include "engine/core/engine.h"
#include "screens/maintenance/confirm_dialog.h"

void popExitGame::buildLayout(ScreenKit& kit) {
    const ConfirmDialog dialog = confirmDialog(
        kit, gameObject(), [this] { clickNo(); }, [this] { clickYes(); }, [this] { goBack(); });
    asksInLanguage(kit, dialog, &LanguageData::_MULTIPL92, &LanguageData::_MULTIPL91);
}

// Nothing is saved: what the player wanted kept was saved when it changed.
void popExitGame::clickYes() { engine().services().application().quit(); }

void popExitGame::clickNo() { open(ScreenId::showGameStartScreen, {.stopSound = false}); }
