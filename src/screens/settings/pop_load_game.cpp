#include "screens/settings/pop_load_game.h"

#include "screens/settings/backup_game.h"
#include "state/screen_number.h"
#include "state/zimo_handler.h"

popLoadGame::popLoadGame(ScreenContext& context, ScreenId id)
    : ComponentOf(context, id, {&LanguageData::_MULTIPL160, &LanguageData::_MULTIPL166}, ScreenNumber::LoadGame) {
    showErrorOnce = false;
}

bool popLoadGame::offersYes() { return hasBackupGame(db()); }

void popLoadGame::whenShownAlso() { handler().loadActivated = false; }

void popLoadGame::clickYes() {
    // Yes is hidden then, but a key or a test may still press it: an empty backup changes nothing.
    if (!hasBackupGame(db())) return;
    stopSound();
    loadGameFromBackup(handler(), db());
    open(ScreenId::showGameMainScreen);
}
