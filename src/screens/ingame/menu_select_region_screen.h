#pragma once
#include "screens/base/screen.h"

class menuSelectRegionScreen : public engine::ComponentOf<menuSelectRegionScreen, Screen> {
public:
    using ComponentOf::ComponentOf;

protected:
    void buildLayout(ScreenKit& kit) override;
};
