#pragma once
// Asked from the settings screen: erase the running game and the custom scenarios (Yes), or
// keep them (No). Both lead back to the settings screen, as do the exit icon and Back.
#include "screens/base/screen.h"

class popClearGameCache : public engine::ComponentOf<popClearGameCache, Screen> {
public:
    using ComponentOf::ComponentOf;

    // Buttons.
    void clickYes();
    void clickNo();

protected:
    void buildLayout(ScreenKit& kit) override;
};
