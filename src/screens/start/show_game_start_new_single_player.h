#pragma once
#include "screens/base/screen.h"

class showGameStartNewSinglePlayer : public engine::ComponentOf<showGameStartNewSinglePlayer, Screen> {
public:
    using ComponentOf::ComponentOf;

protected:
    void buildLayout(ScreenKit& kit) override;
};
