/*
 * Copies the running game into the backup on Yes and returns to the main screen; the refusal flag
 * stays cleared until a showing sets it.
 */
#include "screens/settings/pop_save_game.h"

#include "screens/settings/backup_game.h"
#include "state/screen_number.h"

popSaveGame::popSaveGame(ScreenContext& context, ScreenId id)
    : ComponentOf(context, id, {&LanguageData::_MULTIPL159, &LanguageData::_MULTIPL165}, ScreenNumber::SaveGame) {
    showErrorOnce = false;
}

void popSaveGame::clickYes() {
    stopSound();
    saveGameToBackup(handler(), db());
    open(ScreenId::showGameMainScreen);
}
