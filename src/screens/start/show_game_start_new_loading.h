#pragma once
// The waiting screen of a new game of every kind. Its bar object carries the new-game builder,
// which builds the game while the screen is shown; the screen watches the builder's progress and,
// once it is exactly complete, opens the game's first screen: the turn-entry pop-up, the hot-seat
// lobby, or (once the server has registered and returned the game) the online game lobby.
// Back counts presses and leaves to the start screen at the third, cancelling an online load.
#include <optional>

#include "screens/base/screen.h"
#include "screens/base/waiting_layout.h"
#include "screens/start/new_game_loading_steps.h"

class showGameStartNewLoading : public engine::ComponentOf<showGameStartNewLoading, Screen> {
public:
    using ComponentOf::ComponentOf;

    void redirectToMainScreen();
    void redirectToHotSeatMultiplayerLobbyScreen();
    void redirectToOnlineMultiplayerLobbyScreen();

protected:
    void buildLayout(ScreenKit& kit) override;
    void whenShown() override;
    void firstShowing() override;
    void everyFrame() override;
    void onEscape() override { back(); }

private:
    void back();

    std::optional<WaitingBar> slider_;
    OnlineGameRegistration registration_;
};
