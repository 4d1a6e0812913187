#pragma once
#include "screens/base/screen.h"

class showGamePassTurn : public engine::ComponentOf<showGamePassTurn, Screen> {
public:
    using ComponentOf::ComponentOf;

protected:
    void buildLayout(ScreenKit& kit) override;
};
