/*
 * Puts up a question with No and Yes, arms a once-flag at each showing, and lets refresh open the
 * hot-seat refusal while that flag is still set. No, the close icon and going back all end in
 * clickNo, so the three ways out behave alike.
 */
#include "screens/settings/backup_dialog.h"

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/ui/theme.h"
#include "screens/base/question_popup.h"
#include "state/codes/error_message_code.h"
#include "state/codes/error_return_code.h"
#include "state/database.h"
#include "state/zimo_handler.h"

void BackupDialog::buildLayout(ScreenKit& kit) {
    QuestionPopup question = questionPopup(
        kit, gameObject(), texts_.title, texts_.message, {"clickNo", &LanguageData::_MULTIPL94, [this] { clickNo(); }},
        {"clickYes", &LanguageData::_MULTIPL93, [this] { clickYes(); }}, [this] { clickNo(); });
    // The longer questions wrap.
    question.popup.message.wrap = true;
    question.popup.message.minSize = engine::theme().small * 3 / 4;
    // refresh writes through this pointer without a null check, so the layout has to be built
    // before the first refresh.
    yes_ = &question.yes;
}

void BackupDialog::whenShown() {
    clearErrorCodes();
    showErrorOnceFlag() = true;
    whenShownAlso();
    handler().showScreenNumber = screenNumber_;
}

void BackupDialog::refresh(const LanguageData& /*texts*/) {
    yes_->gameObject().setActive(offersYes());
    if (db().checkHotSeatPlayersTable() < 1 || !showErrorOnceFlag()) return;
    // A hot-seat game keeps its seats' turns in the file: neither copy may replace them.
    showErrorOnceFlag() = false;
    // The flag is already cleared here, so a refresh caused by the message cannot open it a second
    // time.
    showErrorMessage({ErrorMessageCode::NotInMultiplayerGame, ErrorReturnCode::StartScreen}, {.stopSound = false});
}

void BackupDialog::clickNo() { open(ScreenId::showGameMainScreen); }
