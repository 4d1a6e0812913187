#pragma once
#include "screens/base/screen.h"

class popSinglePlayerContinue : public engine::ComponentOf<popSinglePlayerContinue, Screen> {
public:
    using ComponentOf::ComponentOf;

protected:
    void buildLayout(ScreenKit& kit) override;
};
