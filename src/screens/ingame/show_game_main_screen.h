#pragma once
#include "screens/base/screen.h"

class showGameMainScreen : public engine::ComponentOf<showGameMainScreen, Screen> {
public:
    using ComponentOf::ComponentOf;

protected:
    void buildLayout(ScreenKit& kit) override;
};
