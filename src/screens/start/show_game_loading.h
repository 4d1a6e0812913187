#pragma once
#include "screens/base/screen.h"

class showGameLoading : public engine::ComponentOf<showGameLoading, Screen> {
public:
    using ComponentOf::ComponentOf;

protected:
    void buildLayout(ScreenKit& kit) override;
};
