#pragma once
// One page (up to ten) of the canned messages of the selected online world as the last list reply
// cached them, with paging, a reload, the filters' menu, each row's sender card and a reply to its
// sender. The game lobby opens it once the first page has come; Back and Escape lead back there.
#include <string>
#include <vector>

#include "net/screen_flags.h"
#include "screens/online/list_lobby_args.h"
#include "screens/online/online_list_lobby_screen.h"
#include "screens/rows/online/game_online_multiplayer_messages_item.h"

class showGameMultiplayerOnlineMessagesLobby
    : public engine::ComponentOf<showGameMultiplayerOnlineMessagesLobby, OnlineListLobby> {
public:
    // Its statics are run state: a new scene starts without them.
    showGameMultiplayerOnlineMessagesLobby(ScreenContext& context, ScreenId id)
        : ComponentOf(context, id, listRequest()) {
        updateData = clearData = loadMessagesList = false;
        checkPlayerInformation.clear();
        ReplyMessage.clear();
    }

    static constexpr ScreenId kId = ScreenId::showGameMultiplayerOnlineMessagesLobby;
    using Args = ListLobbyArgs;
    static void receive(ScreenContext& context, const Args& args);

    // Raised by the list request when it posts, and by this screen: rebuild the rows.
    static inline bool& updateData = net::MessagesLobbyFlags::updateData;
    static inline bool& clearData = net::MessagesLobbyFlags::clearData;
    // A list request started here is awaited.
    static inline bool loadMessagesList = false;
    // The spoken labels of every row's card and reply buttons.
    static inline std::string checkPlayerInformation;
    static inline std::string ReplyMessage;

    std::vector<GameOnlineMultiplayerMessagesData> DataList;

    // Buttons (the paging and reload ones are the list's).
    void goBackGameLobbyScreen();
    void loadMessagesFiltersScreen();
    // A row's card and reply buttons.
    void checkPlayerInfo(const GameOnlineMultiplayerMessagesData& record);
    void replyToSender(int senderID);

protected:
    void buildLayout(ScreenKit& kit) override;
    void whenShown() override;
    void refresh(const LanguageData& texts) override;
    void goBack() override { goBackGameLobbyScreen(); }
    void fillRows() override;
    void clearRows() override { DataList.clear(); }

private:
    static ListLobbyRequest listRequest();

    engine::GameObject* GameOnlineMultiplayerMessagesItem_ = nullptr;
};
