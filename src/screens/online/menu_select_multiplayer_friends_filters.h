#pragma once
// The filters of the friends list (all, requests, sent invitations): choosing one asks for the
// same page of it and, once it has come, goes back to the friends lobby.
#include "screens/online/online_list_menu.h"

// What the menus over the friends list wait for: its list, `awaiting` being the menu's flag.
ListMenuRequest friendsListMenuRequest(bool& awaiting);

class menuSelectMultiplayerFriendsFilters
    : public engine::ComponentOf<menuSelectMultiplayerFriendsFilters, OnlineListMenu> {
public:
    // Its static is run state: a new scene starts without it.
    menuSelectMultiplayerFriendsFilters(ScreenContext& context, ScreenId id) : ComponentOf(context, id, listRequest()) {
        loadFriendsList = false;
    }

    // A list request started here is awaited.
    static inline bool loadFriendsList = false;

    // Option n's button.
    void selectedFriendOption(int option);

protected:
    void buildLayout(ScreenKit& kit) override;
    void refresh(const LanguageData& texts) override;

private:
    static ListMenuRequest listRequest();
};
