#pragma once
// The home of a started online world between turns: the world's settings, the eight seats with
// the one on turn, and the time left for the turn. The seat on turn plays from here; a finished
// turn is uploaded, checked for a winner and the world fetched again; an ended world leads to the
// end lobby. A request that fails shows its message once and the lobby stops waiting for it; a
// finished turn that did not reach the server is sent again before any fetch may replace it.
#include <array>

#include "net/screen_flags.h"
#include "screens/base/screen.h"
#include "screens/online/world_fields_backup.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

class showGameMultiplayerOnlineGameLobby : public engine::ComponentOf<showGameMultiplayerOnlineGameLobby, Screen> {
public:
    // Its statics are run state: a new scene starts without them.
    showGameMultiplayerOnlineGameLobby(ScreenContext& context, ScreenId id);

    // The turn loop's waits; each outlives the screen's deactivation and is cleared on its next
    // activation, except makeSurePlayerTurnReloadOnce (the worlds lobby clears it).
    static inline bool initiateReload = false;
    static inline bool loadMessagesList = false;
    static inline bool reloadScreen = false;
    static inline bool reloadGameData = false;
    static inline bool redirectToEndLobby = false;
    static inline bool makeSurePlayerTurnReload = false;
    static inline bool& makeSurePlayerTurnReloadOnce = net::GameLobbyFlags::makeSurePlayerTurnReloadOnce;
    static inline bool reportWinning = false;
    static inline bool manuallyReload = false;
    static inline bool manuallyReloadScreenData = false;

    // Seconds left of the current turn as the countdown shows them.
    float CooldownCountdown = 0.0f;

    // The buttons (k is a seat number 1 to 8).
    void startPlay(int playClick);
    void sendMessagePlayer(int checkPlayerID);
    void checkPlayerInformation(int playerNum);
    void callForADraw();
    void surrender();
    void reloadGameDataAction() { manuallyReload = true; }
    void loadMessagesLobby();
    void goBackScreen();

protected:
    void buildLayout(ScreenKit& kit) override;
    void whenShown() override;
    void refresh(const LanguageData& texts) override;
    void everyFrame() override;
    void goBack() override { goBackScreen(); }

private:
    struct Seat {
        engine::GameObject* row = nullptr;        // TRplayerN
        engine::Button* player = nullptr;         // playerDataN
        engine::Text* name = nullptr;             // playerDataNameN_txt
        engine::Text* from = nullptr;             // playerDataFromN_txt
        engine::Text* country = nullptr;          // countrySelectN_txt
        engine::Image* countryFill = nullptr;     // countrySelectN_img
        engine::Image* leader = nullptr;          // countrySelectN_icon
        engine::Button* play = nullptr;           // readyOptionN
        engine::Image* playFill = nullptr;        // readyPlayerN_img
        engine::Image* dot = nullptr;             // readyPlayerN_icon
        engine::Text* playText = nullptr;         // readyPlayerN_txt
        engine::Button* message = nullptr;        // sendMessagePlayerN
        engine::Image* messagePicture = nullptr;  // sendMessagePlayerN_img
    };
    void buildSeat(ScreenKit& kit, engine::GameObject& list, int seat);
    void buildTurnTime(ScreenKit& kit, engine::GameObject& body, float top);
    void buildButtons(ScreenKit& kit, engine::GameObject& band);
    void showSeat(const LanguageData& texts, int seat);
    void speakControls(const LanguageData& texts);

    // The steps of the turn loop, in their order each frame.
    void openMessagesWhenListed();
    void uploadFinishedTurn();
    void checkUploadedTurn();
    void fetchForEndLobby();
    void forceReloadOnce();
    void takeFetchedGame();
    void startManualReload();
    void checkReportedWinner();
    void runCountdown();

    // Starts a request's wait: the status to 0, then the starter.
    void startUpload();
    void startStatusReport();
    // Clears the world's fields, keeping them to put back should the fetch bring nothing.
    void startFetch();
    // A finished turn still to reach the server goes first: true while a fetch must wait for it.
    bool uploadGoesFirst();
    // A fault or refusal of a wait: the message once, and the wait is over.
    void reportFailure(int message);
    void redraw();
    void showReload(bool shown);

    engine::Text* title_ = nullptr;
    engine::Text* subtitle_ = nullptr;
    engine::Text* worldData_ = nullptr;
    engine::Text* turnTimeA_ = nullptr;
    engine::Text* turnTimeB_ = nullptr;
    engine::Text* newMessages_ = nullptr;
    engine::GameObject* draw_ = nullptr;
    engine::GameObject* surrender_ = nullptr;
    engine::GameObject* reload_ = nullptr;
    engine::GameObject* reloadText_ = nullptr;
    engine::GameObject* messages_ = nullptr;
    engine::GameObject* drawButton_ = nullptr;
    engine::GameObject* surrenderButton_ = nullptr;
    engine::GameObject* messagesButton_ = nullptr;
    engine::GameObject* reloadButton_ = nullptr;
    std::array<Seat, 8> seats_{};
    WorldFieldsBackup fetchBackup_;
    // The server did not take the winner's report: the world's winner waits for the next fetch.
    bool winnerReportFailed_ = false;
    bool mirrored_ = false;
};
