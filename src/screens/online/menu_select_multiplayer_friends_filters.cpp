/*
 * Supplies the friends-specific parts of a list menu: the handler fields that report the request,
 * the lobby to return to, three filter captions and the two-part title. A chosen option goes to
 * askFriendsFilter, and awaitList takes over its result.
 */
#include "screens/online/menu_select_multiplayer_friends_filters.h"

#include "engine/ui/text.h"
#include "screens/online/friends_lobby_operations.h"
#include "screens/online/show_game_multiplayer_online_friends_lobby.h"
#include "state/codes/error_return_code.h"
#include "state/zimo_handler.h"

// Stores the address of the flag, so the caller must pass one that outlives the request, as a
// static member does.
ListMenuRequest friendsListMenuRequest(bool& awaiting) {
    return {.status = &Zimo_Handler::friendsListStatus,
            .unused = &Zimo_Handler::friendsListUnused,
            .awaiting = &awaiting,
            .lobbyUpdateData = &showGameMultiplayerOnlineFriendsLobby::updateData,
            .lobby = ScreenId::showGameMultiplayerOnlineFriendsLobby,
            .returnCode = ErrorReturnCode::OnlineFriendsLobby};
}

ListMenuRequest menuSelectMultiplayerFriendsFilters::listRequest() { return friendsListMenuRequest(loadFriendsList); }

void menuSelectMultiplayerFriendsFilters::buildLayout(ScreenKit& kit) {
    using L = LanguageData;
    // The title joins two keys: the refresh sets it.
    buildMenu(kit, &L::_MULTIPL158, {&L::_GAMEUPDATE1366, &L::_GAMEUPDATE1365, &L::_GAMEUPDATE1364},
              [this](int option) { selectedFriendOption(option); });
}

void menuSelectMultiplayerFriendsFilters::refresh(const LanguageData& texts) {
    // Set here rather than in buildLayout, which hands over a single key, while this title needs
    // two texts with a space between.
    menu_.title->setText(shown(texts._MULTIPL158.InnerText() + " " + texts._MULTIPL187.InnerText()));
}

void menuSelectMultiplayerFriendsFilters::selectedFriendOption(int option) {
    awaitList(askFriendsFilter(handler(), option));
}
