/*
 * Fills in the parts of a paged online list that are specific to messages. listRequest hands the
 * base class the handler fields, flags and request function to work with, while fillRows and
 * clearRows supply the rows and drop their records. Sender cards and replies first put their
 * target into the shared handler and then open the next screen, which finds it there.
 */
#include "screens/online/show_game_multiplayer_online_messages_lobby.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "news/shipped_sheets.h"
#include "news/sound.h"
#include "screens/base/mirror_placement.h"
#include "screens/online/messages_lobby_operations.h"
#include "screens/online/player_card_return.h"
#include "screens/online/show_game_multiplayer_online_message_send.h"
#include "screens/shared/hot_seat_messages.h"
#include "state/codes/error_return_code.h"
#include "state/database.h"
#include "state/screen_number.h"
#include "state/zimo_handler.h"
#include "text/language.h"

namespace {

using L = LanguageData;

// The sound while the list has messages ("waitsound11.ogg").
constexpr int kListSound = OtherSound::Waiting11;

}  // namespace

void showGameMultiplayerOnlineMessagesLobby::receive(ScreenContext& /*context*/, const Args& args) {
    if (args.rebuild) updateData = true;
}

// Static because the constructor passes its result to the base class before this object's own
// members exist. updateData and clearData are references, so taking their address gives the
// network code's own flags, and both sides see the same value.
ListLobbyRequest showGameMultiplayerOnlineMessagesLobby::listRequest() {
    using H = Zimo_Handler;
    return {.total = &H::totalMessages,
            .status = &H::messagesListStatus,
            .unused = &H::messagesListUnused,
            .updateData = &updateData,
            .clearData = &clearData,
            .awaiting = &loadMessagesList,
            .returnCode = ErrorReturnCode::OnlineMessagesLobby,
            .ask = askMessagesPage};
}

void showGameMultiplayerOnlineMessagesLobby::buildLayout(ScreenKit& kit) {
    layout_ = listLobbyLayout(kit, gameObject(), &L::_MULTIPL149,
                              {.back = [this] { goBackGameLobbyScreen(); },
                               .filterName = "loadMessagesFiltersScreen",
                               .filter = [this] { loadMessagesFiltersScreen(); },
                               .reload = [this] { reloadScreen(); },
                               .previous = [this] { goBackward(); },
                               .next = [this] { goForward(); }},
                              loadShippedSheets(engine().resources(), engine().log()));
    // The template sits under the list view and not in the row container, so it is not one of the
    // rows; it is hidden here and only its clones are shown.
    GameOnlineMultiplayerMessagesItem_ = &GameOnlineMultiplayerMessagesItem::buildTemplate(kit, *layout_.listView);
    GameOnlineMultiplayerMessagesItem_->setActive(false);
}

void showGameMultiplayerOnlineMessagesLobby::whenShown() {
    Zimo_Handler& h = handler();
    // Both return marks are set on each showing, so that the composer and the player card lead
    // back to this lobby and not to whichever screen set them before.
    h.messageScreenReturn = MessageSentReturn::OnlineMessagesLobby;
    h.playerInfoScreenReturn = PlayerCardReturn::MessagesLobby;
    showList(kListSound);
    h.showScreenNumber = ScreenNumber::MessagesLobby;
}

void showGameMultiplayerOnlineMessagesLobby::refresh(const LanguageData& texts) {
    showListTexts(texts, messagesFilterKey(handler().filterOption), &L::_MULTIPL149, &L::_MULTIPL142);
}

// Works in two passes: all records go into DataList first, then each gets a row. DataList must be
// empty on entry, because the second pass starts at index 0 and would give a leftover record
// another row.
void showGameMultiplayerOnlineMessagesLobby::fillRows() {
    Zimo_Handler& h = handler();
    const LanguageData& texts = language().getLanguageText();
    // The spoken labels are read again on each fill, so they follow the current language.
    checkPlayerInformation = shown(texts, &L::_MULTIPL206);
    ReplyMessage = shown(texts, &L::_GAMEUPDATE1390);
    for (const Row<TblMultiplayerMessages>& row :
         rowsToShow(db().getMultiplayerMessagesData(), &TblMultiplayerMessages::mID, h.addedFriendIDToList))
        DataList.push_back(messageRowRecord(*row, texts, &Screen::shown));
    const RowFill how{.accessible = screenReaderOn()};
    for (std::size_t k = 0; k < DataList.size(); ++k) {
        engine::GameObject& copy = kit().cloneRow(*GameOnlineMultiplayerMessagesItem_, *layout_.container);
        fillGameOnlineMultiplayerMessagesRow(copy, DataList[k], how);
        // The template is laid out from the left; a right-to-left reader starts at the card.
        if (!h.isFontLTR) mirrorPlacementsWithin(copy);
        // Both names must exist in the template and carry a Button, since the results are used
        // unchecked.
        engine::GameObject* card = copy.findDeep("SenderCard");
        engine::GameObject* reply = copy.findDeep("ReplyMessage");
        // The handlers keep the index and look the record up when clicked. Records must therefore
        // not be removed or reordered while their rows are on screen; row 3 would otherwise open
        // whatever then stands at index 3.
        card->getComponent<engine::Button>()->onClick([this, k] { checkPlayerInfo(DataList[k]); });
        reply->getComponent<engine::Button>()->onClick([this, k] { replyToSender(DataList[k].MSenderID); });
        if (how.accessible) {
            setSpoken(*card, checkPlayerInformation);
            setSpoken(*reply, ReplyMessage);
        }
    }
}

void showGameMultiplayerOnlineMessagesLobby::goBackGameLobbyScreen() {
    open(ScreenId::showGameMultiplayerOnlineGameLobby);
}

void showGameMultiplayerOnlineMessagesLobby::loadMessagesFiltersScreen() {
    // The earlier filter is dropped before the menu opens, not when a new one is chosen.
    handler().filterOption = MessagesFilter::All;
    open(ScreenId::menuSelectMultiplayerMessagesFilters);
}

// The record is a reference into DataList, so it is copied to the card before the rebuild is
// requested.
void showGameMultiplayerOnlineMessagesLobby::checkPlayerInfo(const GameOnlineMultiplayerMessagesData& record) {
    showMessageProfileOnCard(handler(), record);
    open(ScreenId::popMultiplayerCheckPlayerInfo);
    updateData = true;
}

// The receiver must be set before the composer opens, since its texts come from the handler.
// newMessage clears the answer flag, so the result of an earlier send is not taken for this
// reply's.
void showGameMultiplayerOnlineMessagesLobby::replyToSender(int senderID) {
    addressReplyTo(handler(), senderID);
    open<showGameMultiplayerOnlineMessageSend>({.newMessage = true});
}
