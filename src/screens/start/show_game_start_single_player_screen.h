#pragma once
#include "screens/base/screen.h"

class showGameStartSinglePlayerScreen : public engine::ComponentOf<showGameStartSinglePlayerScreen, Screen> {
public:
    using ComponentOf::ComponentOf;

protected:
    void buildLayout(ScreenKit& kit) override;
};
