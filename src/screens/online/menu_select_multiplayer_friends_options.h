#pragma once
// The options of one friendship chosen in the friends lobby: approving a received invitation, or
// removing an invitation or a friendship. An accepted change reloads the lobby's page (one page
// back when the change empties the last one) and goes back to the lobby once it has come. A change
// that fails or is refused is reported once and leaves the page as it was.
#include "screens/online/online_list_menu.h"

class menuSelectMultiplayerFriendsOptions
    : public engine::ComponentOf<menuSelectMultiplayerFriendsOptions, OnlineListMenu> {
public:
    // Its statics are run state: a new scene starts without them.
    menuSelectMultiplayerFriendsOptions(ScreenContext& context, ScreenId id) : ComponentOf(context, id, listRequest()) {
        updateStatus = loadFriendsList = false;
    }

    // An approval or removal started here is awaited.
    static inline bool updateStatus = false;
    // The reload after an accepted change is awaited.
    static inline bool loadFriendsList = false;

    // The approve (1) and remove (2) entries.
    void selectedFriendOption(int option);

protected:
    void buildLayout(ScreenKit& kit) override;
    void whenShown() override;
    void refresh(const LanguageData& texts) override;
    void everyFrame() override;

private:
    static ListMenuRequest listRequest();
    void takeChangeAnswer();

    // The change awaited, and the page before its step back.
    int changing_ = 0;
    ListAsked beforeChange_;
};
