#pragma once
#include "screens/base/screen.h"

class menuSelectNews : public engine::ComponentOf<menuSelectNews, Screen> {
public:
    using ComponentOf::ComponentOf;

protected:
    void buildLayout(ScreenKit& kit) override;
};
