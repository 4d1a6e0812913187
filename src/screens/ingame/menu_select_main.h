#pragma once
#include "screens/base/screen.h"

class menuSelectMain : public engine::ComponentOf<menuSelectMain, Screen> {
public:
    using ComponentOf::ComponentOf;

protected:
    void buildLayout(ScreenKit& kit) override;
};
