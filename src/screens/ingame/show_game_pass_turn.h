#pragma once
// The waiting screen of a turn. Its bar object carries the turn engine, which runs the turn while
// the screen is shown; once the progress is exactly complete the screen has the map recoloured,
// opens the next screen by the kind of game (the first news page, the hot-seat lobby, or the
// online game lobby told to send the game) and writes the save file. A save that fails leaves the
// old file as it was; the screen base tells the player (see Screen).
//
// Back counts presses. The third leaves for the start screen, but never halfway through a turn:
// the engine's routine stops with its screen and would leave the turn half applied, so a Back
// that comes while the turn runs is kept until the turn is done and saved, and the start screen
// then opens in place of the next screen.
#include <optional>

#include "screens/base/screen.h"
#include "screens/base/waiting_layout.h"

class showGamePassTurn : public engine::ComponentOf<showGamePassTurn, Screen> {
public:
    using ComponentOf::ComponentOf;

    // An online turn has ended and the online lobby is due.
    bool saveGameStart = false;

    void redirectToNewsScreen();
    void redirectToMultiplayerLobbyScreen();
    void redirectToOnlineMultiplayerLobbyScreen();

protected:
    void buildLayout(ScreenKit& kit) override;
    void whenShown() override;
    void firstShowing() override;
    void everyFrame() override;
    void onEscape() override { back(); }

private:
    void back();
    void turnDone();

    std::optional<WaitingBar> slider_;
    // Back was pressed out while the turn ran.
    bool leaveAfterTurn_ = false;
};
