#pragma once
// Asked when the player starts a hot-seat game while one is stored: continue it in its lobby
// (Yes) or erase it and set up a new one (No). The close icon and Back lead to the start screen.
#include "screens/base/screen.h"

class popMultiplayerContinue : public engine::ComponentOf<popMultiplayerContinue, Screen> {
public:
    using ComponentOf::ComponentOf;

    // Buttons.
    void clickYes();
    void clickNo();
    void goBackButton();

protected:
    void buildLayout(ScreenKit& kit) override;
};
