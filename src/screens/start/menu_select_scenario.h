#pragma once
#include "screens/base/screen.h"

class menuSelectScenario : public engine::ComponentOf<menuSelectScenario, Screen> {
public:
    using ComponentOf::ComponentOf;

protected:
    void buildLayout(ScreenKit& kit) override;
};
