#pragma once
// The history lobby: one page of the player's finished online worlds, each row with its settings,
// its last turn and the player's result. A row opens the end lobby on that world; the page
// buttons and the reload ask the server for a page; Back and Escape lead to the online hub. A
// page that cannot be had is reported once in the error pop-up and the page shown before stays.
// With the game services at hand it also awards the achievements of won four- and eight-seat
// worlds.
#include <memory>
#include <vector>

#include "net/screen_flags.h"
#include "screens/base/screen.h"
#include "screens/online/list_lobby_args.h"
#include "screens/rows/online/game_online_multiplayer_history_item.h"
#include "state/records/online_records.h"
#include "state/table.h"

class GifDataContainer;
class GifPlayer;
namespace engine {
class GameServices;
class GameObject;
class Text;
}  // namespace engine

class showGameMultiplayerOnlineHistoryLobby
    : public engine::ComponentOf<showGameMultiplayerOnlineHistoryLobby, Screen> {
public:
    // Its statics are run state: a new scene starts without them.
    showGameMultiplayerOnlineHistoryLobby(ScreenContext& context, ScreenId id) : ComponentOf(context, id) {
        updateData = false;
        clearData = false;
        loadHistoryList = false;
        checkWorld = false;
    }

    static constexpr ScreenId kId = ScreenId::showGameMultiplayerOnlineHistoryLobby;
    using Args = ListLobbyArgs;
    static void receive(ScreenContext& context, const Args& args);

    // Rebuild the rows on the next frame / drop every row view first (raised by the page request).
    static inline bool& updateData = net::HistoryLobbyFlags::updateData;
    static inline bool& clearData = net::HistoryLobbyFlags::clearData;
    // A page this lobby asked for is awaited.
    static inline bool loadHistoryList = false;
    // A row was picked: its world opens in the end lobby on the next frame.
    static inline bool checkWorld = false;

    bool reportAchievement = false;
    bool loadedAchievements = false;
    int reportAchievementNumber = 0;
    // The records of the rows added by the last rebuild that added any.
    std::vector<GameOnlineMultiplayerHistoryData> DataList;

    void goBackOnlineScreen();
    void goForward();
    void goBackward();
    void reloadScreen();
    // A row's pick buttons.
    void pickWorld(int worldID);

protected:
    void buildLayout(ScreenKit& kit) override;
    void whenShown() override;
    void whenHidden() override;
    void refresh(const LanguageData& texts) override;
    void everyFrame() override;
    void goBack() override { goBackOnlineScreen(); }

private:
    engine::GameServices& gameServices() const;
    void askForPage(int page);
    // Steps of every frame.
    void rebuildWhenAsked();
    bool pageArrived();
    void openPickedWorld();
    void UpdatePanel(bool addShownRows);
    void SpawnDataPrefab(const GameOnlineMultiplayerHistoryData& data);
    void removeRows();

    engine::Text* title_ = nullptr;
    engine::Text* subTitle_ = nullptr;
    engine::Text* titleTextNoHistory_ = nullptr;
    engine::GameObject* listView_ = nullptr;      // tbl_data_content
    engine::GameObject* noHistory_ = nullptr;     // NoHistoryScreen
    engine::GameObject* container_ = nullptr;     // the rows
    engine::GameObject* rowTemplate_ = nullptr;   // hidden
    engine::GameObject* previousPage_ = nullptr;  // imageBackCheck
    engine::GameObject* nextPage_ = nullptr;      // imageForwardCheck
    engine::GameObject* pageButtons_ = nullptr;
    bool mirrored_ = false;
    GifPlayer* gifPlayer_ = nullptr;
    GifDataContainer* gifDataContainer_ = nullptr;
    bool activateAccessible_ = false;
    // The page whose rows the table holds, put back when a page request fails.
    int pageShown_ = 1;
    // Keeps the sign-in listener from reaching a screen that has been hidden.
    std::shared_ptr<showGameMultiplayerOnlineHistoryLobby*> alive_;
};
