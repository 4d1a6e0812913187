#pragma once
// The hot-seat lobby, between the turns of the seats: every seat with its country and whether it
// is on turn, waiting or out; the play button of the seat on turn, the message buttons of the
// waiting seats, the inbox of the seat on turn and the game's figures. When the seat on turn is
// out the lobby opens the pass-turn screen by itself, once per opening, which hands the turn on.
#include <array>

#include "screens/base/screen.h"
#include "screens/shared/seat_rows.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

class showGameMultiplayerLobby : public engine::ComponentOf<showGameMultiplayerLobby, Screen> {
public:
    using ComponentOf::ComponentOf;

    // The seat on turn is out: the pass-turn screen opens on the next frame.
    bool activateTurn = false;
    // The lobby has passed a turn on during this opening.
    bool turnActivated = false;

    // The play button of seat `playClick` (1 to 8).
    void startPlay(int playClick);
    // The message button of seat `checkPlayerID` (1 to 8).
    void sendMessagePlayer(int checkPlayerID);
    // The messages button.
    void checkMessagesDone();
    void goBackScreen() { open(ScreenId::showGameStartScreen); }

protected:
    void buildLayout(ScreenKit& kit) override;
    void whenShown() override;
    void refresh(const LanguageData& texts) override;
    void everyFrame() override;
    void goBack() override { goBackScreen(); }

private:
    struct Seat {
        engine::GameObject* row = nullptr;     // TRplayerN
        engine::GameObject* marker = nullptr;  // readyPlayerN
        engine::Image* portrait = nullptr;     // countryFlagN
        engine::Text* countryName = nullptr;   // countryNameN
        seatrows::StatusCell play;             // readyPlayer_btnN, readyPlayer_iconN, readyPlayer_txtN
        engine::Button* playButton = nullptr;
        engine::Button* messageButton = nullptr;  // sendMessagePlayerN
    };
    void buildSeat(ScreenKit& kit, engine::GameObject& list, int seat);
    void showSeat(const LanguageData& texts, int seat);
    void showFigures(const LanguageData& texts);

    engine::Text* title_ = nullptr;
    engine::Text* subtitle_ = nullptr;
    engine::Text* gameInformation_ = nullptr;
    std::array<Seat, seatrows::kSeats> seats_{};
    bool mirrored_ = false;
};
