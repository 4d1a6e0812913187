#include "screens/popups/pop_error_show.h"

#include "engine/core/game_object.h"
#include "engine/ui/text.h"
#include "screens/base/message_popup.h"
#include "screens/popups/error_messages.h"
#include "state/database.h"
#include "state/zimo_handler.h"
#include "text/language.h"

popErrorShow::popErrorShow(ScreenContext& context, ScreenId id) : ComponentOf(context, id) { clearCodes(); }

void popErrorShow::receive(ScreenContext& /*context*/, const Args& args) {
    generalErrorShow = args.message;
    redirectToScreen = args.returnTo;
}

void popErrorShow::clearCodes() {
    generalErrorShow = ErrorMessageCode::None;
    redirectToScreen = ErrorReturnCode::MainScreen;
}

void popErrorShow::buildLayout(ScreenKit& kit) {
    constexpr float panelHeight = 900.0f;
    MessagePopup popup = messagePopup(kit, gameObject(), &LanguageData::_united_nations_73,
                                      {"popupText", "close_txt", panelHeight}, [this] { redirectTo(); });
    popupText = &popup.popup.message;
}

void popErrorShow::refresh(const LanguageData& texts) {
    // A code without a message leaves the last message in place.
    if (auto message = composeErrorMessage(generalErrorShow, texts, handler()))
        popupText->setText(message->asStored ? message->text : shown(message->text));
    generalErrorShow = 0;
}

void popErrorShow::redirectTo() {
    generalErrorShow = 0;
    const ErrorReturnRow target = errorReturn(redirectToScreen);
    if (target.alsoSet) *target.alsoSet = true;
    open(target.target, {.stopSound = false});
}

void popErrorShow::everyFrame() {
    // Shown by a screen that found no web view to show its page in.
    if (!handler().displayMessage) return;
    handler().displayMessage = false;
    receive(context(), {ErrorMessageCode::WebViewMissing, ErrorReturnCode::StartScreen});
    refreshNow();
}

void popErrorShow::onEscape() {
    if (errorReturn(redirectToScreen).escapeReturns) {
        redirectTo();
        return;
    }
    clearCodes();
    // Refusals of a setup or of the online screens come before any game is stored; the main
    // screen would read an empty country slot then.
    open(db().verifyPlayingGame() > 0 ? ScreenId::showGameMainScreen : ScreenId::showGameStartScreen);
}
