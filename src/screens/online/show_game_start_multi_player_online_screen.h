#pragma once
// The online hub: logs the player in once per run (with the version check), shows the server's
// totals, and starts the requests behind its buttons: the player's own worlds, all open worlds,
// a new world, the history, the leaderboards and the online settings. A request's result opens
// its list; a failed one is reported once, after which the button may be pressed again. A failed
// login is reported with the way back to the start screen and is sent again at the next showing.
#include <cstdint>
#include <string>
#include <vector>

#include "screens/base/screen.h"
#include "screens/online/request_faults.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

class Zimo_Handler;

class showGameStartMultiPlayerOnlineScreen : public engine::ComponentOf<showGameStartMultiPlayerOnlineScreen, Screen> {
public:
    // Its statics are run state: a new scene logs in again.
    showGameStartMultiPlayerOnlineScreen(ScreenContext& context, ScreenId id);

    // The connect request (with the version check the first time) is still to be sent.
    static inline bool connectMultiplayer = true;
    // A continue or join search started here is awaited.
    static inline bool loadSearchWorlds = false;
    // The version reply named another version: the update dialog is due, once a run.
    static inline bool showUpdateGamePopup = false;
    static inline bool showUpdateGameOnce = false;

    // What resetWorldParameters clears besides the eight seats; any other value clears the seats
    // only.
    static constexpr int kBeforeSearchOrCreate = 1;  // the world's profile
    static constexpr int kBeforeFetch = 2;           // the turn state and the world's rules

    // Clears the world and seat fields of the online world last loaded.
    static void resetWorldParameters(Zimo_Handler& handler, int resetType);

    // What a reset of `resetType` clears, kept before it so that a fetch that fails can put the
    // world back as it was.
    struct WorldParameters {
        int resetType = 0;
        std::vector<std::int64_t> numbers;
        std::vector<std::string> texts;
    };
    static WorldParameters keepWorldParameters(const Zimo_Handler& handler, int resetType);
    static void putBackWorldParameters(Zimo_Handler& handler, const WorldParameters& kept);

    // Buttons.
    void continuePlaying();
    void joinWorld();
    void createWorld();
    void loadHistory();
    void loadLeaderboards();
    void onlineSettingsUser();
    void loadGameStartScreen();

protected:
    void buildLayout(ScreenKit& kit) override;
    void whenShown() override;
    void refresh(const LanguageData& texts) override;
    void everyFrame() override;
    void onEscape() override { loadGameStartScreen(); }
    void goBack() override { loadGameStartScreen(); }

private:
    // The steps of a frame, in order; each stops the frame once the hub has left.
    void takeVersionReply();
    void takeConnectReply();
    void sendConnect();
    void offerUpdate();
    void takeWorldsFound();
    void takeHistory();
    void takePlayersList();
    template <class Lobby>
    void takeList(int& status, ReplyUnused reason, bool& awaited);
    bool left() const;
    // Shows the figures of a reply that has come (the sound plays on).
    void refreshHub() { open(id(), {.stopSound = false}); }
    // Reports a fault of a request started here, once, with the way back to the hub.
    void reportListFault(const RequestProgress& progress);

    // The requests started here whose answer the hub waits for.
    static inline bool connectAwaited = false;
    static inline bool versionCheckDue = true;
    static inline bool searchAwaited = false;
    static inline bool continueAwaited = false;
    static inline bool historyAwaited = false;
    static inline bool playersListAwaited = false;

    engine::GameObject* totalsPanel = nullptr;
    engine::Text* totalPlayersText = nullptr;
    engine::Text* totalGamesText = nullptr;
    engine::Button* settingsButton = nullptr;
};
