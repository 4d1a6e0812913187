#pragma once
// One page (up to ten rows) of the online players ranking as the last list reply cached it, with
// paging, a reload, the orderings' menu and each row's card. The hub opens it once the first page
// has come; Back and Escape lead to the hub. A list that fails or is refused is reported once and
// the page shown stays the one the cached rows belong to.
#include <vector>

#include "net/screen_flags.h"
#include "screens/base/screen.h"
#include "screens/online/list_lobby_args.h"
#include "screens/online/players_lobby_operations.h"
#include "screens/rows/online/game_online_multiplayer_players_item.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine
class GifDataContainer;
class GifPlayer;

class showGameMultiplayerOnlinePlayersLobby
    : public engine::ComponentOf<showGameMultiplayerOnlinePlayersLobby, Screen> {
public:
    // Its statics are run state: a new scene starts without them.
    showGameMultiplayerOnlinePlayersLobby(ScreenContext& context, ScreenId id) : ComponentOf(context, id) {
        updateData = clearData = loadPlayersList = loadPlayerData = false;
    }

    static constexpr ScreenId kId = ScreenId::showGameMultiplayerOnlinePlayersLobby;
    using Args = ListLobbyArgs;
    static void receive(ScreenContext& context, const Args& args);

    // Raised by the list request when it posts, and by this screen: rebuild the rows.
    static inline bool& updateData = net::PlayersLobbyFlags::updateData;
    static inline bool& clearData = net::PlayersLobbyFlags::clearData;
    // A list request started here is awaited.
    static inline bool loadPlayersList = false;
    // A row was chosen: its player's card opens on the next frame.
    static inline bool loadPlayerData = false;

    std::vector<GameOnlineMultiplayerPlayersData> DataList;

    // Buttons.
    void goBackOnlineScreen();
    void loadPlayersFiltersScreen();
    void goForward();
    void goBackward();
    void reloadScreen();
    // A row's card button.
    void selectPlayer(int playerID);

protected:
    void buildLayout(ScreenKit& kit) override;
    void whenShown() override;
    void refresh(const LanguageData& texts) override;
    void everyFrame() override;
    void goBack() override { goBackOnlineScreen(); }

private:
    void UpdatePanel();
    void askPage(int page);
    void takeListAnswer();

    engine::Text* title = nullptr;
    engine::Text* subTitle = nullptr;
    engine::Text* emptyTitle = nullptr;
    engine::GameObject* listView = nullptr;
    engine::GameObject* emptyView = nullptr;
    engine::GameObject* Container = nullptr;
    engine::GameObject* GameOnlineMultiplayerPlayersItem_ = nullptr;
    engine::GameObject* previousPage = nullptr;
    engine::GameObject* nextPage = nullptr;
    engine::GameObject* filterButton = nullptr;
    engine::GameObject* reloadButton = nullptr;
    GifPlayer* gifPlayer = nullptr;
    GifDataContainer* gifDataContainer = nullptr;
    // The page and ordering of the rows on screen while a list is awaited.
    PlayersListAsked asked_;
};
