#pragma once
// One page (up to ten rows) of the player's friendships and invitations as the last list reply
// cached them, with paging, a reload, the filters' menu and each row's options. The online
// settings open it once the first page has come; Back and Escape lead back there.
#include <vector>

#include "net/screen_flags.h"
#include "screens/online/list_lobby_args.h"
#include "screens/online/online_list_lobby_screen.h"
#include "screens/rows/online/game_online_multiplayer_friends_item.h"

class showGameMultiplayerOnlineFriendsLobby
    : public engine::ComponentOf<showGameMultiplayerOnlineFriendsLobby, OnlineListLobby> {
public:
    // Its statics are run state: a new scene starts without them.
    showGameMultiplayerOnlineFriendsLobby(ScreenContext& context, ScreenId id)
        : ComponentOf(context, id, listRequest()) {
        updateData = clearData = loadFriendsList = false;
    }

    static constexpr ScreenId kId = ScreenId::showGameMultiplayerOnlineFriendsLobby;
    using Args = ListLobbyArgs;
    static void receive(ScreenContext& context, const Args& args);

    // Raised by the list request when it posts, and by this screen: rebuild the rows.
    static inline bool& updateData = net::FriendsLobbyFlags::updateData;
    static inline bool& clearData = net::FriendsLobbyFlags::clearData;
    // A list request started here is awaited.
    static inline bool loadFriendsList = false;

    std::vector<GameOnlineMultiplayerFriendsData> DataList;

    // Buttons (the paging and reload ones are the list's).
    void goBackSettingsScreen();
    void loadFriendsFiltersScreen();
    // A row's options button.
    void openFriendOptions(int friendID, int friendStatus);

protected:
    void buildLayout(ScreenKit& kit) override;
    void whenShown() override;
    void refresh(const LanguageData& texts) override;
    void goBack() override { goBackSettingsScreen(); }
    void fillRows() override;
    void clearRows() override { DataList.clear(); }

private:
    static ListLobbyRequest listRequest();

    engine::GameObject* GameOnlineMultiplayerFriendsItem_ = nullptr;
};
