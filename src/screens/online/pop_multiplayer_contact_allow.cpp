/*
 * Takes a typed address, sends it and follows the outcome through the handler's flags and status.
 * UpdateData raises addressAwaited and sends only when takeContactAddress accepts the text;
 * everyFrame then watches the request, takes back the count on a fault, and opens the
 * notifications menu once updateContactAllowScreen is raised. Otherwise the pop-up stays, and a
 * raised updateStatus asks for a refresh, which picks the message by status. The flags are static,
 * so the constructor resets them for a new scene, and whenShown clears those that belong to one
 * showing.
 */
#include "screens/online/pop_multiplayer_contact_allow.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "engine/ui/theme.h"
#include "screens/base/message_popup.h"
#include "screens/base/popup_input.h"
#include "screens/online/notifications_operations.h"
#include "screens/online/request_faults.h"
#include "state/codes/error_return_code.h"
#include "state/screen_number.h"
#include "state/zimo_handler.h"

namespace {

using L = LanguageData;

constexpr float kPanelHeight = 900.0f;
constexpr float kTitleBand = 120.0f;
constexpr float kInputHeight = 130.0f;
constexpr float kButtonWidth = 380.0f;
// Code points of an e-mail address.
constexpr int kAddressCharacters = 254;

// The message of the last address's status.
ScreenKit::Key statusMessage(int status) {
    // Statuses 1 and 5 share one text, and a value not listed, 0 included, falls to the default,
    // so there is a key for every status.
    switch (status) {
        case 1:
        case 5: return &L::_GAMEUPDATE1380;
        case 2: return &L::_accountdata15;
        case 3: return &L::_GAMEUPDATE1281;
        case 4: return &L::_MULTIPL100;
        default: return &L::_GAMEUPDATE1382;
    }
}

}  // namespace

popMultiplayerContactAllow::popMultiplayerContactAllow(ScreenContext& context, ScreenId id) : ComponentOf(context, id) {
    updateStatus = loadScreenOnce = addressAwaited = false;
}

// Static, so it needs no instance: it only notes the request, which whenShown uses up. Arguments
// without refreshTexts leave an earlier request standing.
void popMultiplayerContactAllow::receive(ScreenContext& /*context*/, const Args& args) {
    if (args.refreshTexts) loadScreenOnce = true;
}

void popMultiplayerContactAllow::buildLayout(ScreenKit& kit) {
    const engine::Theme& th = engine::theme();
    MessagePopup popup = messagePopup(kit, gameObject(), &L::_MULTIPL175, {"contactMessage", "closeTxt", kPanelHeight},
                                      [this] { goBackButton(); });
    // The title may carry the address and the message follows the status: the refresh sets them.
    title = &popup.popup.title;
    title->gameObject().setName("title");
    message = &popup.popup.message;
    // The panel is stacked from its lower edge: padding, buttons, padding, then the input. The
    // message's bottom inset is this offset plus the input's 130 and one more padding, so the two
    // never overlap.
    const float inputBottom = th.buttonHeight + 2 * th.padding;
    message->gameObject().rect().stretch(th.padding, inputBottom + kInputHeight + th.padding, th.padding,
                                         kTitleBand + 2 * th.padding);

    engine::InputField& input =
        popupInputField(popup.popup.panel, "contactOptionInputField", inputBottom, kInputHeight, kAddressCharacters);
    kit.bind(*input.placeholder(), &L::_accountdata7);
    kit.speaks(input.gameObject(), &L::_MULTIPL211);
    contactInputField = &input;

    close_ = &popup.close.gameObject();
    engine::Button& send = kit.button(popup.popup.buttons, "UpdateData", &L::_GAMEUPDATE1383, [this] { UpdateData(); });
    send.label()->gameObject().setName("sendTxt");
    send_ = &send.gameObject();
    // Left-to-right is only the starting order; the refresh mirrors the buttons when isFontLTR is
    // false.
    placeButtons(false);
}

void popMultiplayerContactAllow::whenShown() {
    contactInputField->setText("");
    updateStatus = false;
    addressAwaited = false;
    Zimo_Handler& h = handler();
    h.showScreenNumber = ScreenNumber::ContactPopup;
    // An address accepted before this opening (a mail sent again from the menu) closes nothing.
    h.updateContactAllowScreen = false;
    if (loadScreenOnce) {
        // Lowered as it is used, so one request refreshes the texts at one showing only.
        loadScreenOnce = false;
        h.popMultiplayerContactAllowReloadOnce = true;  // the showing's refresh follows
    }
}

void popMultiplayerContactAllow::refresh(const LanguageData& texts) {
    const Zimo_Handler& h = handler();
    std::string heading = texts._MULTIPL175.InnerText();
    if (h.playerContactAllow != ContactAllow::NoAddress) heading += ": " + h.contactOption;
    title->setText(shown(heading));
    message->setText(shown(texts, statusMessage(h.updateContactAllowStatus1)));
    // The two flags are opposites while the buttons suit the language, so equal values mean the
    // direction has changed. With rightToLeft_ false and isFontLTR false, placeButtons(true)
    // mirrors the buttons; the next refresh compares true with false and leaves them alone.
    if (rightToLeft_ == h.isFontLTR) placeButtons(!h.isFontLTR);
}

void popMultiplayerContactAllow::everyFrame() {
    Zimo_Handler& h = handler();
    if (addressAwaited) {
        const RequestProgress progress = requestProgress(h.updateContactAllowStatus1, h.updateContactAllowUnused1);
        if (progress.kind == RequestProgress::Kind::Fault) {
            // Nothing reached the server: the send is not counted, and may be tried again.
            addressAwaited = false;
            --h.timesAllowedToSendServer;
            showErrorMessage({progress.message, ErrorReturnCode::OnlineContactAllow});
            return;
        }
        // An answer raises updateContactAllowScreen or updateStatus, taken below.
        if (!progress.waiting()) addressAwaited = false;
    }
    // Tested apart from addressAwaited, so the flag is taken even when the wait has already ended.
    // It is lowered before the menu opens, so one acceptance closes the pop-up once.
    if (h.updateContactAllowScreen) {
        h.updateContactAllowScreen = false;
        open(ScreenId::menuSelectMultiplayerNotifications);
        return;
    }
    // updateStatus is a reference to net::ContactPopupFlags::updateStatus, so a flag raised under
    // that name is seen here.
    takeRefreshRequest(updateStatus);
}

void popMultiplayerContactAllow::UpdateData() {
    Zimo_Handler& h = handler();
    // A text that takeContactAddress turns down ends the press here: nothing is sent and no wait
    // begins.
    if (!takeContactAddress(h, contactInputField->text())) return;
    addressAwaited = true;
    h.PostGameMultiplayerNotificationsContactAllowStep1();
}

void popMultiplayerContactAllow::goBackButton() { open(ScreenId::menuSelectMultiplayerNotifications); }

void popMultiplayerContactAllow::placeButtons(bool rightToLeft) {
    rightToLeft_ = rightToLeft;
    placePopupButtons(*close_, *send_, kButtonWidth, rightToLeft);
}
