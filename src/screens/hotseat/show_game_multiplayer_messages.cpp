/*
 * Runs two panels on one screen, a list of received messages and a form for writing one, and shows
 * one of them according to the handler's messageTypeX. A refresh sets the title, the visible
 * panel, the preview and the send button, while the list rows are rebuilt separately. Switching
 * mode or replying to a row changes the handler and raises updateScreen; the next frame then
 * refreshes and, when reading, rebuilds the rows. Choices made in the pickers come back through
 * the handler as well.
 */
#include "screens/hotseat/show_game_multiplayer_messages.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/kit.h"
#include "engine/ui/text.h"
#include "engine/ui/theme.h"
#include "news/sound.h"
#include "screens/base/band_button.h"
#include "screens/base/fitted_text.h"
#include "screens/base/title_bar_icon.h"
#include "screens/shared/country_picker_rows.h"
#include "screens/shared/hot_seat_messages.h"
#include "screens/shared/menu_select_country.h"
#include "state/codes/error_message_code.h"
#include "state/codes/error_return_code.h"
#include "state/zimo_handler.h"
#include "text/language.h"
#include "world/canned_messages.h"
#include "world/map.h"

namespace {

using L = LanguageData;

constexpr float kSubtitleHeight = 150.0f, kChoiceHeight = 170.0f, kPreviewHeight = 260.0f;
// The screen's sound while messages are read or written.
constexpr int kMessagesSound = OtherSound::Waiting4;

// A button across the panel.
engine::Button& panelButton(ScreenKit& kit, engine::GameObject& panel, float top, std::string name,
                            std::string captionName, ScreenKit::Key caption, std::function<void()> action) {
    return bandButton(kit, panel, top, kChoiceHeight, std::move(name), std::move(captionName), caption,
                      std::move(action));
}

}  // namespace

void showGameMultiplayerMessages::buildLayout(ScreenKit& kit) {
    const engine::Theme& th = engine::theme();
    // The title depends on the mode: the refresh sets it.
    auto frame = kit.frame(gameObject(), &L::_MULTIPL149, [this] { goBackScreen(); });
    frame.title.gameObject().setName("title");
    title = &frame.title;
    // The title can carry a country's name, so its text is fitted to the bar.
    fittedText(frame.title, th.title, frame.title.alignment);
    checkMessages_ =
        &titleBarIconButton(kit, frame, "checkMessages", &L::_MULTIPL149,
                            "Sprites/drawable-xxxhdpi/icon_multiplayer_view", [this] { checkMessagesDone(); });

    engine::Text& subtitle = kit.text(frame.body, "subTitleTop", &L::_MULTIPL141, th.body);
    subtitle.gameObject().rect().topBand(kSubtitleHeight, th.padding, th.padding, th.padding);
    fittedText(subtitle, th.body, engine::TextAlignment::MiddleCenter, true).color = th.textMuted;
    // Both panels start below the subtitle and its padding and fill the same area, so only one of
    // them may be active at a time.
    const float panelTop = kSubtitleHeight + 2 * th.padding;

    sendMessage_ll = &frame.body.createChild("sendMessage_ll");
    sendMessage_ll->rect().stretch(0, 0, 0, panelTop);
    // top is the running offset of the next control. The places are fixed here, so hiding the
    // country button later leaves its gap and does not move the preview or the send button.
    float top = 0;
    panelButton(kit, *sendMessage_ll, top, "openSelectTranslatedMessage", "message_txt", &L::_DIPLOMACYMESSAGE0,
                [this] { openSelectTranslatedMessage(); });
    top += kChoiceHeight + th.spacing;
    countryButton = &panelButton(kit, *sendMessage_ll, top, "countryButton", "country_txt", &L::_MULTIPL47, [this] {
                         openSelectCountry();
                     }).gameObject();
    top += kChoiceHeight + 2 * th.spacing;
    engine::GameObject& preview = sendMessage_ll->createChild("Preview");
    preview.rect().topBand(kPreviewHeight, top, th.padding, th.padding);
    messageText = &kit.text(preview, "messageText", th.heading);
    messageText->gameObject().rect().stretch();
    fittedText(*messageText, th.heading, engine::TextAlignment::MiddleCenter, true);
    top += kPreviewHeight + 2 * th.spacing;
    send_ = &panelButton(kit, *sendMessage_ll, top, "sendNewMessage", "sendNewMessage_txt", &L::_MULTIPL140,
                         [this] { sendNewMessage(); });

    checkMessageList = &frame.body.createChild("checkMessageList");
    checkMessageList->rect().stretch(0, 0, 0, panelTop);
    engine::kit::ScrollList list = kit.scrollList(*checkMessageList, "scrollViewCheck");
    list.content.setName("Container");
    Container = &list.content;
    // The template is built once with the layout and cloned for each message by rebuildList.
    GameMessagesItem_ = &GameMessagesItem::buildTemplate(kit, *checkMessageList);
    kit.followsDirection(*GameMessagesItem_);
}

void showGameMultiplayerMessages::whenShown() {
    clearErrorCodes();
    // Allows one empty-inbox notice for this opening; updateScreen below makes the first frame
    // build the list.
    showErrorOnce = true;
    updateScreen = true;
    // Tells the country picker that it is choosing for a message.
    handler().selectScreenForCountryID = PickerContext::Messages;
    playScreenSound(kMessagesSound, true);
}

void showGameMultiplayerMessages::refresh(const LanguageData& texts) {
    Zimo_Handler& h = handler();
    // Comes first because the title, the preview and the send button below depend on the seats it
    // loads.
    loadMessageSeats(h);
    const bool reading = h.messageTypeX == MessageMode::Read;

    if (reading)
        title->setText(shown(texts._MULTIPL2.InnerText() + " - " + texts._MULTIPL149.InnerText()));
    else if (h.receiverIDX > 0)
        title->setText(shown(texts._MULTIPL140.InnerText() + " " + texts._MULTIPL148.InnerText() + " " +
                             Map::CountryText(h.receiverIDX)));
    else
        title->setText(shown(texts._MULTIPL2.InnerText() + " - " + texts._MULTIPL140.InnerText()));
    if (screenReaderOn()) setSpoken(checkMessages_->gameObject(), shown(texts, &L::_MULTIPL149));

    sendMessage_ll->setActive(!reading);
    checkMessageList->setActive(reading);
    countryButton->setActive(canned_messages::namesACountry(h.mMessage));
    messageText->setText(shown(messagePreview(h)));
    // A message to nobody could never be read: it cannot be sent.
    send_->setInteractable(hasReceiver(h));

    if (reading && showErrorOnce && inboxEmpty(h)) {
        // Cleared before the notice is raised, so further refreshes during this opening do not
        // report the empty inbox again.
        showErrorOnce = false;
        refuse(ErrorMessageCode::EmptyInbox, ErrorReturnCode::HotSeatLobby);
    }
}

void showGameMultiplayerMessages::everyFrame() {
    if (!updateScreen) return;
    updateScreen = false;
    refreshNow();
    // Tested after the refresh, which may have reported an empty inbox; no rows are built if the
    // screen's object is inactive by then.
    if (handler().messageTypeX == MessageMode::Read && gameObject().activeSelf()) rebuildList();
}

void showGameMultiplayerMessages::rebuildList() {
    // The old rows go first, otherwise each rebuild would add the same messages below them.
    kit().destroyClones();
    DataList.clear();
    for (const GameMessagesData& row : inboxRows(handler()))
        DataList.emplace_back(row.CountryID, row.CountryFlag, shown(row.CountryName), shown(row.SenderMessageTxt));
    const RowFill how{.accessible = screenReaderOn()};
    for (const GameMessagesData& record : DataList) {
        engine::GameObject& copy = kit().cloneRow(*GameMessagesItem_, *Container);
        fillGameMessagesRow(copy, record, how);
        // Copied by value because the click comes later, when record may be gone: the next rebuild
        // clears DataList.
        const int seat = record.CountryID;
        rowElement(copy, kGameMessagesReply).getComponent<engine::Button>()->onClick([this, seat] {
            // sendMessagePlayer takes no argument and reads the seat from the handler, so it must
            // be stored before the call.
            handler().checkPlayerID = seat;
            sendMessagePlayer();
        });
    }
}

void showGameMultiplayerMessages::refuse(int message, int returnTo) {
    // returnTo names where the notice leads: the lobby for an empty inbox, this screen for a
    // refused message. The running sound goes on.
    showErrorMessage({message, returnTo}, {.stopSound = false});
}

void showGameMultiplayerMessages::goBackScreen() { open(ScreenId::showGameMultiplayerLobby); }

void showGameMultiplayerMessages::openSelectTranslatedMessage() { open(ScreenId::menuSelectTranslatedMessage); }

void showGameMultiplayerMessages::openSelectCountry() { open<menuSelectCountry>({.reloadList = true}); }

void showGameMultiplayerMessages::checkMessagesDone() {
    readMessages(handler());
    // The screen is already open and whenShown does not run again, so the flag is what brings the
    // new mode into view.
    updateScreen = true;
}

void showGameMultiplayerMessages::sendNewMessage() {
    // Three outcomes: a non-zero refusal shows its notice, a stored message opens the
    // confirmation, and a message neither refused nor stored leaves the screen as it is.
    const MessageSend sent = sendHotSeatMessage(handler());
    if (sent.refusal != 0) {
        refuse(sent.refusal, ErrorReturnCode::MultiplayerMessages);
        return;
    }
    if (sent.stored) open(ScreenId::popMessageSent);
}

void showGameMultiplayerMessages::sendMessagePlayer() {
    Zimo_Handler& h = handler();
    writeMessageToSeat(h, h.checkPlayerID);
    updateScreen = true;
}
