#include "screens/online/pop_multiplayer_update_nickname.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/kit.h"
#include "engine/ui/text.h"
#include "engine/ui/theme.h"
#include "screens/base/fitted_text.h"
#include "screens/base/question_popup.h"
#include "screens/online/online_screen_parts.h"
#include "screens/online/online_settings_operations.h"
#include "screens/online/request_faults.h"
#include "state/codes/error_return_code.h"
#include "state/zimo_handler.h"
#include "text/language.h"

namespace {

using L = LanguageData;

constexpr float kTitleBand = 120.0f, kMessageHeight = 200.0f, kInputHeight = 120.0f, kExitIconRoom = 150.0f;
// Long enough for any nickname the server keeps, short enough for one line of the lists.
constexpr int kNicknameCharacters = 30;

}  // namespace

void popMultiplayerUpdateNickname::buildLayout(ScreenKit& kit) {
    const engine::Theme& th = engine::theme();
    // The title and the message depend on the nickname and its status: the refresh sets them.
    QuestionPopup dialog =
        questionPopup(kit, gameObject(), &L::_GAMEUPDATE1274, &L::_GAMEUPDATE1276,
                      {"goBackButton", &L::_close, [this] { goBackButton(); }},
                      {"UpdateData", &L::_GAMEUPDATE1275, [this] { UpdateData(); }}, [this] { goBackButton(); });
    popTitle = &dialog.popup.title;
    // Clear of the exit icon in the corner.
    popTitle->gameObject().rect().topBand(kTitleBand, th.padding, kExitIconRoom, kExitIconRoom);
    fittedText(*popTitle, th.heading, engine::TextAlignment::MiddleCenter);
    close_ = &dialog.no.gameObject();
    update_ = &dialog.yes.gameObject();
    popMessage = &dialog.popup.message;
    popMessage->gameObject().rect().topBand(kMessageHeight, kTitleBand + 2 * th.padding, th.padding, th.padding);
    dialog.no.label()->gameObject().setName("closeTxt");
    dialog.yes.label()->gameObject().setName("popupUpdateText");

    engine::GameObject& carrier = dialog.popup.panel.createChild("nicknameInputField");
    carrier.rect().topBand(kInputHeight, kTitleBand + 2 * th.padding + kMessageHeight + th.spacing, th.padding,
                           th.padding);
    engine::InputField& input = engine::kit::inputField(carrier, "InputField_nickname", "");
    input.gameObject().rect().stretch();
    // Darker than the panel, so the field shows where to type.
    input.gameObject().getComponent<engine::Image>()->color = th.background;
    input.characterLimit = kNicknameCharacters;
    ScreenKit::localized(*input.textComponent());
    ScreenKit::localized(*input.placeholder());
    kit.bind(*input.placeholder(), &L::_GAMEUPDATE1274);
    input.displayShaper = [](const std::string& typed) { return shown(typed); };
    InputField_nickname = &input;
}

void popMultiplayerUpdateNickname::receive(ScreenContext& /*context*/, const Args& args) {
    if (args.refreshTexts) loadScreenOnce = true;
}

void popMultiplayerUpdateNickname::whenShown() {
    InputField_nickname->setText("");
    connectMultiplayer = false;
    nicknameSent_ = false;
    if (loadScreenOnce) {
        loadScreenOnce = false;
        handler().popMultiplayerUpdateNicknameReloadOnce = true;
    }
}

void popMultiplayerUpdateNickname::refresh(const LanguageData& texts) {
    const Zimo_Handler& h = handler();
    // Close leads in the reading order.
    onlineparts::placeButtonPair(*close_, *update_, !h.isFontLTR);
    popTitle->setText(
        shown(texts._GAMEUPDATE1275.InnerText() + " " + texts._GAMEUPDATE1274.InnerText() + ": " + h.nickname));
    popMessage->setText(shown(nicknameMessage(h.updateNicknameStatus, texts)));
    if (screenReaderOn()) {
        setSpoken(InputField_nickname->gameObject(), shown(texts, &L::_GAMEUPDATE1274));
        // Close reads as the way back, as every pop-up's exit does.
        setSpoken(*close_, shown(texts, &L::_BACK));
    }
}

void popMultiplayerUpdateNickname::everyFrame() {
    if (nicknameSent_) takeNicknameAnswer();
    if (handler().updateNicknameScreen) {
        connectMultiplayer = true;
        reconnectAfterNickname(handler());
    }
    if (connectMultiplayer) takeConnectAnswer();
}

void popMultiplayerUpdateNickname::takeNicknameAnswer() {
    Zimo_Handler& h = handler();
    if (h.updateNicknameUnused != ReplyUnused::none) {
        nicknameSent_ = false;
        h.nickname = nicknameBefore_;
        reportFault(faultMessage(h.updateNicknameUnused));
        return;
    }
    // The request was started with the status at 1: an accepted reply raises updateNicknameScreen,
    // a refusal writes its own status.
    if (h.updateNicknameScreen) {
        nicknameSent_ = false;
        return;
    }
    if (h.updateNicknameStatus == NicknameStatus::Accepted) return;
    nicknameSent_ = false;
    h.nickname = nicknameBefore_;
    if (isNicknameRefusalShown(h.updateNicknameStatus)) {
        // The message shows why; further presses send nothing until the settings open it again.
        refreshNow();
        return;
    }
    reportFault(refusalMessage(0));
}

void popMultiplayerUpdateNickname::takeConnectAnswer() {
    Zimo_Handler& h = handler();
    if (h.multiplayerCheckUnused != ReplyUnused::none) {
        connectMultiplayer = false;
        reportFault(faultMessage(h.multiplayerCheckUnused));
        return;
    }
    if (h.multiplayerCheckStatus == 0) return;
    connectMultiplayer = false;
    if (!connectSucceeded(h.multiplayerCheckStatus)) {
        reportFault(refusalMessage(0));
        return;
    }
    h.multiplayerCheckStatus = 0;
    refreshNow();
}

void popMultiplayerUpdateNickname::reportFault(int message) {
    // Nothing is awaited any more: a nickname may be sent again, and the accepted text is not shown.
    handler().updateNicknameStatus = NicknameStatus::MaySend;
    showErrorMessage({message, ErrorReturnCode::OnlineUpdateNickname});
}

void popMultiplayerUpdateNickname::UpdateData() {
    Zimo_Handler& h = handler();
    const std::string before = h.nickname;
    if (sendNickname(h, InputField_nickname->text())) {
        nicknameSent_ = true;
        nicknameBefore_ = before;
    } else {
        h.nickname = before;  // nothing was sent
    }
}

void popMultiplayerUpdateNickname::goBackButton() { open(ScreenId::showGameMultiplayerOnlineSettings); }
