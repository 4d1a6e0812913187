#pragma once
#include "screens/base/screen.h"

class showGameStartScreen : public engine::ComponentOf<showGameStartScreen, Screen> {
public:
    using ComponentOf::ComponentOf;

    // Set by the language picker on its return: refresh twice on the next frame.
    bool reloadScreen = false;
    bool reloadScreenAgain = false;

protected:
    void buildLayout(ScreenKit& kit) override;
};
