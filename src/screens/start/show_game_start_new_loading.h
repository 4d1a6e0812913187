#pragma once
#include "screens/base/screen.h"

class showGameStartNewLoading : public engine::ComponentOf<showGameStartNewLoading, Screen> {
public:
    using ComponentOf::ComponentOf;

protected:
    void buildLayout(ScreenKit& kit) override;
};
