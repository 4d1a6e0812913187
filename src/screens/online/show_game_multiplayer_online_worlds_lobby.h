#pragma once
// The online worlds of the last world list: the player's own worlds or a search's result, one
// row each with its settings and a play or join button. From a row the player continues an own
// world (its countries selection, or the game lobby of a started game) or joins another, through
// the password pop-up where the world asks for one. The search options and the online hub are a
// tap away.
#include <optional>
#include <vector>

#include "net/screen_flags.h"
#include "screens/base/screen.h"
#include "screens/online/show_game_start_multi_player_online_screen.h"
#include "screens/rows/online/game_online_multiplayer_world_item.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine
class GifDataContainer;
class GifPlayer;

class showGameMultiplayerOnlineWorldsLobby : public engine::ComponentOf<showGameMultiplayerOnlineWorldsLobby, Screen> {
public:
    // Its statics are run state: a new scene starts without them.
    showGameMultiplayerOnlineWorldsLobby(ScreenContext& context, ScreenId id);

    static constexpr ScreenId kId = ScreenId::showGameMultiplayerOnlineWorldsLobby;
    // What an opener asks (`open<showGameMultiplayerOnlineWorldsLobby>({.rebuild = true})`): the
    // rebuild the list lobbies share, and the wait for a join the password pop-up sent.
    struct Args {
        bool rebuild = false;   // raises updateData: the rows are rebuilt on the next frame
        bool joinSent = false;  // raises joinInFlight: the lobby takes the join's answer
    };
    static void receive(ScreenContext& context, const Args& args);

    // The world-list requests raise these two: drop the row views (clearData) and rebuild them on
    // the next frame (updateData); the fetched game state is ready to play (continueTheGamePlay).
    static inline bool& updateData = net::WorldsLobbyFlags::updateData;
    static inline bool& clearData = net::WorldsLobbyFlags::clearData;
    static inline bool& continueTheGamePlay = net::WorldsLobbyFlags::continueTheGamePlay;
    // A reload of an own world that has not started is on its way.
    static inline bool continueToPlayInWorld = false;
    // A join this lobby or its password pop-up sent waits for its answer.
    static inline bool joinInFlight = false;

    // The rebuild: rows for the worlds not shown yet.
    void UpdatePanel();
    // Back and Escape: the online hub.
    void goBackToOnlineScreen();
    // The search options, every search value cleared.
    void showSearchWorldMenu();
    // A row's action button (and, with the screen reader on, the row itself).
    void chooseRow(int worldID);
    void fastScrollUp();

    // What is shown (read by tests and the screenshots).
    int rowCount() const { return static_cast<int>(rows_.size()); }

protected:
    void buildLayout(ScreenKit& kit) override;
    void whenShown() override;
    void refresh(const LanguageData& texts) override;
    void everyFrame() override;
    void goBack() override { goBackToOnlineScreen(); }

private:
    struct ShownRow {
        int worldID;
        engine::GameObject* view;
    };
    void buildRowView(const GameOnlineMultiplayerWorldData& record, bool accessible);
    void fillRow(engine::GameObject& view, const GameOnlineMultiplayerWorldData& record, bool accessible);
    void destroyRows();
    void loadGifPath();
    void pollJoin();
    void pollReload();
    void pollFetch();
    // A reload or fetch that failed: the world fields its reset cleared come back.
    void putWorldBack();

    engine::GameObject* list_ = nullptr;
    engine::GameObject* container_ = nullptr;
    engine::GameObject* noWorlds_ = nullptr;
    engine::GameObject* rowTemplate_ = nullptr;
    engine::Text* noWorldsText_ = nullptr;
    engine::Text* message_ = nullptr;
    engine::Text* searchCaption_ = nullptr;
    engine::GameObject* searchButton_ = nullptr;
    GifDataContainer* gifs_ = nullptr;
    GifPlayer* gifPlayer_ = nullptr;
    std::vector<ShownRow> rows_;
    std::vector<GameOnlineMultiplayerWorldData> records_;
    bool fetchInFlight_ = false;
    // The language and screen-reader state the rows were filled in.
    int filledLanguage_ = -1;
    bool filledAccessible_ = false;
    std::optional<showGameStartMultiPlayerOnlineScreen::WorldParameters> kept_;
};
