/*
 * Ties the shared list menu to the messages list: listRequest names the handler fields, flag and
 * lobby it works with, and a chosen option passes through askMessagesFilter to awaitList.
 */
#include "screens/online/menu_select_multiplayer_messages_filters.h"

#include "screens/online/messages_lobby_operations.h"
#include "screens/online/show_game_multiplayer_online_messages_lobby.h"
#include "state/codes/error_return_code.h"
#include "state/zimo_handler.h"

// The request holds pointers to static flags and to handler members, not their values, so whoever
// reads it sees their current state.
ListMenuRequest menuSelectMultiplayerMessagesFilters::listRequest() {
    return {.status = &Zimo_Handler::messagesListStatus,
            .unused = &Zimo_Handler::messagesListUnused,
            .awaiting = &loadMessagesList,
            .lobbyUpdateData = &showGameMultiplayerOnlineMessagesLobby::updateData,
            .lobby = ScreenId::showGameMultiplayerOnlineMessagesLobby,
            .returnCode = ErrorReturnCode::OnlineMessagesLobby};
}

void menuSelectMultiplayerMessagesFilters::buildLayout(ScreenKit& kit) {
    using L = LanguageData;
    buildMenu(kit, &L::_MULTIPL149, {&L::_GAMEUPDATE1387, &L::_GAMEUPDATE1388, &L::_GAMEUPDATE1389},
              [this](int option) { selectedMessagesOption(option); });
}

void menuSelectMultiplayerMessagesFilters::selectedMessagesOption(int option) {
    awaitList(askMessagesFilter(handler(), option));
}
