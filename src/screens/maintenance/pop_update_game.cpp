/*
 * Offers an update in the shared confirm dialog, with fixed texts in place of bound ones; Yes
 * opens the configured store page and No the start screen.
 */
#include "screens/maintenance/pop_update_game.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "screens/maintenance/confirm_dialog.h"
#include "state/config_keys.h"
#include "state/configuration.h"

void popUpdateGame::buildLayout(ScreenKit& kit) {
    const ConfirmDialog dialog = confirmDialog(
        kit, gameObject(), [this] { clickNo(); }, [this] { clickYes(); }, [this] { goBack(); });
    dialog.title.setText(kTitle);
    dialog.message.setText(kMessage);
    dialog.yes.label()->setText(kYes);
    dialog.no.label()->setText(kNo);
    // The spoken texts are set by hand too, since asksInLanguage, which would bind them, isn't
    // used here.
    setSpoken(dialog.yes.gameObject(), kYes);
    setSpoken(dialog.no.gameObject(), kNo);
    yes_ = &dialog.yes;
}

// A store page left empty in the configuration hides Yes.
void popUpdateGame::whenShown() { yes_->gameObject().setActive(!config().text(ConfigKeys::storePage).empty()); }

// The link is read at the press, and no other screen is opened, so the question stays up.
void popUpdateGame::clickYes() {
    engine().services().application().openExternalLink(config().text(ConfigKeys::storePage));
}

void popUpdateGame::clickNo() { open(ScreenId::showGameStartScreen, {.stopSound = false}); }
