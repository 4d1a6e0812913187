#pragma once
#include "screens/base/screen.h"

class menuSelectDifficulty : public engine::ComponentOf<menuSelectDifficulty, Screen> {
public:
    using ComponentOf::ComponentOf;

protected:
    void buildLayout(ScreenKit& kit) override;
};
