/*
 * Lets the player compose one canned message and follows its send to the end. The choices are kept
 * in the shared handler, and refresh derives each changing text from it, so the widgets hold no
 * state of their own. sendNewMessage starts the request and marks it as awaited; takeSendAnswer
 * then checks on each frame for the static messageSent flag first and for a reply that could not
 * be used second.
 */
#include "screens/online/show_game_multiplayer_online_message_send.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/theme.h"
#include "news/sound.h"
#include "screens/base/band_button.h"
#include "screens/base/fitted_text.h"
#include "screens/online/message_composer_operations.h"
#include "screens/online/request_faults.h"
#include "screens/shared/country_picker_rows.h"
#include "screens/shared/menu_select_country.h"
#include "state/codes/error_return_code.h"
#include "state/zimo_handler.h"
#include "text/language.h"

namespace {

using L = LanguageData;

constexpr float kSubtitleHeight = 150.0f, kChoiceHeight = 170.0f, kPreviewHeight = 260.0f;
// The screen's sound while a message is written.
constexpr int kComposerSound = OtherSound::Waiting4;

}  // namespace

// An opening without newMessage leaves the flag alone, so an answer that came in while another
// screen was open is still taken on the next frame.
void showGameMultiplayerOnlineMessageSend::receive(ScreenContext& /*context*/, const Args& args) {
    if (args.newMessage) messageSent = false;
}

void showGameMultiplayerOnlineMessageSend::buildLayout(ScreenKit& kit) {
    const engine::Theme& th = engine::theme();
    // The title names the receiver's country: the refresh sets it.
    auto frame = kit.frame(gameObject(), &L::_MULTIPL140, [this] { goBackScreen(); });
    frame.title.gameObject().setName("title");
    title = &frame.title;
    fittedText(frame.title, th.title, frame.title.alignment);

    engine::Text& subtitle = kit.text(frame.body, "subTitleTop", &L::_MULTIPL141, th.body);
    subtitle.gameObject().rect().topBand(kSubtitleHeight, th.padding, th.padding, th.padding);
    fittedText(subtitle, th.body, engine::TextAlignment::MiddleCenter, true).color = th.textMuted;
    // A running offset from the top of the body; each block adds its height and a gap. With a
    // padding of 20 and a spacing of 10, the message choice starts at 150 + 40 = 190, the country
    // at 370, the preview at 560 and the send button at 840.
    float top = kSubtitleHeight + 2 * th.padding;

    engine::Button& message =
        bandButton(kit, frame.body, top, kChoiceHeight, "openSelectTranslatedMessage", "message_txt",
                   &L::_DIPLOMACYMESSAGE0, [this] { openSelectTranslatedMessage(); });
    messageButton = &message.gameObject();
    messageText = message.label();
    top += kChoiceHeight + th.spacing;
    engine::Button& country = bandButton(kit, frame.body, top, kChoiceHeight, "openSelectCountry", "country_txt",
                                         &L::_MULTIPL47, [this] { openSelectCountry(); });
    countryButton = &country.gameObject();
    countryText = country.label();
    top += kChoiceHeight + 2 * th.spacing;

    engine::GameObject& preview = frame.body.createChild("Preview");
    preview.rect().topBand(kPreviewHeight, top, th.padding, th.padding);
    preview.addComponent<engine::Image>().color = th.panel;
    previewText = &kit.text(preview, "messageText", th.heading);
    previewText->gameObject().rect().stretch(th.padding, th.padding, th.padding, th.padding);
    fittedText(*previewText, th.heading, engine::TextAlignment::MiddleCenter, true);
    top += kPreviewHeight + 2 * th.spacing;

    bandButton(kit, frame.body, top, kChoiceHeight, "sendNewMessage", "sendNewMessage_txt", &L::_MULTIPL140,
               [this] { sendNewMessage(); });
}

void showGameMultiplayerOnlineMessageSend::whenShown() {
    clearErrorCodes();
    updateScreen = true;
    // Tells the shared country picker whom it is choosing for, so it has to be set before the
    // player can open it.
    handler().selectScreenForCountryID = PickerContext::Messages;
    playScreenSound(kComposerSound, true);
}

void showGameMultiplayerOnlineMessageSend::refresh(const LanguageData& texts) {
    const Zimo_Handler& h = handler();
    title->setText(shown(composerTitle(h, texts)));
    messageText->setText(shown(composerMessageText(h, texts)));
    countryText->setText(shown(composerCountryText(h, texts)));
    // Hiding the country choice leaves its gap, because the blocks below have fixed offsets.
    countryButton->setActive(composerAsksCountry(h));
    previewText->setText(shown(composerPreview(h)));
    // The two choices speak what they show.
    if (screenReaderOn()) {
        // Read back from the labels, so these calls must come after the texts above are set.
        setSpoken(*messageButton, messageText->text());
        setSpoken(*countryButton, countryText->text());
    }
}

void showGameMultiplayerOnlineMessageSend::everyFrame() {
    if (updateScreen) {
        // Lowered before the refresh, so one request redraws the texts once.
        updateScreen = false;
        refreshNow();
    }
    takeSendAnswer();
}

// Ends a send in one of two ways, and an answer wins over a fault seen in the same frame, since
// its branch returns early.
void showGameMultiplayerOnlineMessageSend::takeSendAnswer() {
    Zimo_Handler& h = handler();
    if (messageSent) {
        messageSent = false;
        awaitingSend_ = false;
        stopSound();
        // The status has to be read before it is zeroed below. A result of 0 opens the sent
        // notice; any other value is the message number shown in the error pop-up.
        const int message = sendAnswerMessage(h.messageSendStatus);
        h.messageSendStatus = 0;
        if (message == 0)
            open(ScreenId::popMessageSent);
        else
            showErrorMessage({message, ErrorReturnCode::OnlineMessageSend});
        return;
    }
    // A send that brought no answer: told once, and the player may send again.
    if (awaitingSend_ && h.messageSendUnused != ReplyUnused::none) {
        // messageSendUnused is not reset here, so lowering this flag is what keeps the pop-up from
        // returning on every frame.
        awaitingSend_ = false;
        showErrorMessage({faultMessage(h.messageSendUnused), ErrorReturnCode::OnlineMessageSend});
    }
}

// Giving up the wait silences a later fault, but messageSent is left as it is.
void showGameMultiplayerOnlineMessageSend::goBackScreen() {
    awaitingSend_ = false;
    open(composerReturn(handler()));
}

void showGameMultiplayerOnlineMessageSend::openSelectTranslatedMessage() {
    open(ScreenId::menuSelectTranslatedMessage);
}

void showGameMultiplayerOnlineMessageSend::openSelectCountry() { open<menuSelectCountry>({.reloadList = true}); }

// A refusal found before sending is shown at once and nothing is awaited. Otherwise the wait
// starts only if the result says stored; with neither, the screen stays as it was.
void showGameMultiplayerOnlineMessageSend::sendNewMessage() {
    const MessageSend sent = sendOnlineMessage(handler());
    if (sent.refusal != 0) {
        showErrorMessage({sent.refusal, ErrorReturnCode::OnlineMessageSend});
        return;
    }
    if (sent.stored) awaitingSend_ = true;
}
