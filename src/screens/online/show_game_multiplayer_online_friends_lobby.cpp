/*
 * Lists the player's friends a page at a time on top of shared list lobby code, which it supplies
 * with a description of the request, the texts and the rows. Rows are built from the friends table
 * in the database and cloned from one hidden template. Raising updateData marks the list to be
 * asked for again, which happens on a rebuild and whenever a friend's options are opened.
 */
#include "screens/online/show_game_multiplayer_online_friends_lobby.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "multiplayer/multiplayer.h"
#include "news/shipped_sheets.h"
#include "news/sound.h"
#include "screens/base/mirror_placement.h"
#include "screens/online/friends_lobby_operations.h"
#include "state/codes/error_return_code.h"
#include "state/database.h"
#include "state/screen_number.h"
#include "state/zimo_handler.h"
#include "text/language.h"

namespace {

using L = LanguageData;

// The sound while the list has friends ("waitsound6.ogg").
constexpr int kListSound = OtherSound::Waiting6;

}  // namespace

void showGameMultiplayerOnlineFriendsLobby::receive(ScreenContext& /*context*/, const Args& args) {
    // Only raises the flag: arguments without rebuild leave a reload that is already pending in
    // place.
    if (args.rebuild) updateData = true;
}

ListLobbyRequest showGameMultiplayerOnlineFriendsLobby::listRequest() {
    using H = Zimo_Handler;
    // Hands over pointers, not values, so the list code works on the current state of the handler
    // and of this screen's flags.
    return {.total = &H::totalFriends,
            .status = &H::friendsListStatus,
            .unused = &H::friendsListUnused,
            .updateData = &updateData,
            .clearData = &clearData,
            .awaiting = &loadFriendsList,
            .returnCode = ErrorReturnCode::OnlineFriendsLobby,
            .ask = askFriendsPage};
}

void showGameMultiplayerOnlineFriendsLobby::buildLayout(ScreenKit& kit) {
    layout_ = listLobbyLayout(kit, gameObject(), &L::_MULTIPL207,
                              {.back = [this] { goBackSettingsScreen(); },
                               .filterName = "loadFriendsFiltersScreen",
                               .filter = [this] { loadFriendsFiltersScreen(); },
                               .reload = [this] { reloadScreen(); },
                               .previous = [this] { goBackward(); },
                               .next = [this] { goForward(); }},
                              loadShippedSheets(engine().resources(), engine().log()));
    // Needs layout_.listView, so it comes after the layout. The template is only a pattern and
    // stays switched off; its copies go into layout_.container.
    GameOnlineMultiplayerFriendsItem_ = &GameOnlineMultiplayerFriendsItem::buildTemplate(kit, *layout_.listView);
    GameOnlineMultiplayerFriendsItem_->setActive(false);
}

void showGameMultiplayerOnlineFriendsLobby::whenShown() {
    Zimo_Handler& h = handler();
    h.checkForCountDownInCountriesSelect = false;
    showList(kListSound);
    h.showScreenNumber = ScreenNumber::FriendsLobby;
}

void showGameMultiplayerOnlineFriendsLobby::refresh(const LanguageData& texts) {
    showListTexts(texts, friendsFilterKey(handler().filterOption), &L::_MULTIPL187, &L::_MULTIPL212);
}

// Works in two passes: table rows become records in DataList, then each record becomes a row on
// screen. Records are only appended here, so DataList has to be empty on entry or earlier friends
// would show twice.
void showGameMultiplayerOnlineFriendsLobby::fillRows() {
    Zimo_Handler& h = handler();
    const LanguageData& texts = language().getLanguageText();
    for (const Row<TblMultiplayerFriends>& row :
         rowsToShow(db().getMultiplayerFriendsData(), &TblMultiplayerFriends::id, h.addedFriendIDToList))
        DataList.push_back(friendRowRecord(*row, texts, &Screen::shown));
    const RowFill how{.accessible = screenReaderOn()};
    for (const GameOnlineMultiplayerFriendsData& record : DataList) {
        // Each copy comes from the unmirrored template, so it is mirrored at most once and needs
        // no flag to remember it.
        engine::GameObject& copy = kit().cloneRow(*GameOnlineMultiplayerFriendsItem_, *layout_.container);
        fillGameOnlineMultiplayerFriendsRow(copy, record, how, Multiplayer::CountryTextOnline(record.FromCountry));
        // The template is laid out from the left; a right-to-left reader starts at the picture.
        if (!h.isFontLTR) mirrorPlacementsWithin(copy);
        // Copied out so that the button's action holds its own numbers and does not depend on the
        // record in DataList still being there.
        const int friendID = record.FriendID, status = record.FriendStatusCheck;
        copy.findDeep("FriendOptions")->getComponent<engine::Button>()->onClick([this, friendID, status] {
            openFriendOptions(friendID, status);
        });
    }
}

void showGameMultiplayerOnlineFriendsLobby::goBackSettingsScreen() {
    open(ScreenId::showGameMultiplayerOnlineSettings);
}

void showGameMultiplayerOnlineFriendsLobby::loadFriendsFiltersScreen() {
    // Reset before the menu opens, so leaving it without a choice shows all friends.
    handler().filterOption = FriendsFilter::All;
    open(ScreenId::menuSelectMultiplayerFriendsFilters);
}

void showGameMultiplayerOnlineFriendsLobby::openFriendOptions(int friendID, int friendStatus) {
    // The menu learns which friendship it is about from the handler, so this comes before open().
    chooseFriendship(handler(), friendID, friendStatus);
    open(ScreenId::menuSelectMultiplayerFriendsOptions);
    updateData = true;
}
