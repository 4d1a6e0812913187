#pragma once
// Asked when the player starts a new single-player game while a game is stored: continue it
// (Yes) or set up a new one (No). The close icon and Back lead to the start screen.
#include "screens/base/screen.h"

class popSinglePlayerContinue : public engine::ComponentOf<popSinglePlayerContinue, Screen> {
public:
    using ComponentOf::ComponentOf;

    // Buttons.
    void clickYes();
    void clickNo();
    void goBackButton();

protected:
    void buildLayout(ScreenKit& kit) override;
};
