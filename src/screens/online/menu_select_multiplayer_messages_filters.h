#pragma once
// The filters of a world's messages (all, received, sent): choosing one asks for the same page of
// it and, once it has come, goes back to the messages lobby.
#include "screens/online/online_list_menu.h"

class menuSelectMultiplayerMessagesFilters
    : public engine::ComponentOf<menuSelectMultiplayerMessagesFilters, OnlineListMenu> {
public:
    // Its static is run state: a new scene starts without it.
    menuSelectMultiplayerMessagesFilters(ScreenContext& context, ScreenId id)
        : ComponentOf(context, id, listRequest()) {
        loadMessagesList = false;
    }

    // A list request started here is awaited.
    static inline bool loadMessagesList = false;

    // Option n's button.
    void selectedMessagesOption(int option);

protected:
    void buildLayout(ScreenKit& kit) override;

private:
    static ListMenuRequest listRequest();
};
