/*
 * Asks its question through the shared confirm dialog; either answer opens the settings screen,
 * and Yes clears the data first.
 */
#include "screens/maintenance/pop_clear_game_cache.h"

#include "screens/maintenance/clear_game_cache.h"
#include "screens/maintenance/confirm_dialog.h"

void popClearGameCache::buildLayout(ScreenKit& kit) {
    const ConfirmDialog dialog = confirmDialog(
        kit, gameObject(), [this] { clickNo(); }, [this] { clickYes(); }, [this] { goBack(); });
    asksInLanguage(kit, dialog, &LanguageData::_clear_game_cache1, &LanguageData::_clear_game_cache2);
}

void popClearGameCache::clickYes() {
    clearGameCache(db(), saves());
    open(ScreenId::showGameSettings);
}

// Unlike Yes, No asks for the sound to go on playing.
void popClearGameCache::clickNo() { open(ScreenId::showGameSettings, {.stopSound = false}); }
