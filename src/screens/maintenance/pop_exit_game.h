#pragma once
// Asked by the exit buttons of the start screen and of the single-player and multiplayer entries:
// quit the game (Yes) or not (No, which leads to the start screen whichever screen asked, as do
// the exit icon and Back).
#include "screens/base/screen.h"

class popExitGame : public engine::ComponentOf<popExitGame, Screen> {
public:
    using ComponentOf::ComponentOf;

    // Buttons.
    void clickYes();
    void clickNo();

protected:
    void buildLayout(ScreenKit& kit) override;
};
