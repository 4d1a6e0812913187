#pragma once
#include "screens/base/screen.h"

class popErrorShow : public engine::ComponentOf<popErrorShow, Screen> {
public:
    using ComponentOf::ComponentOf;

protected:
    void buildLayout(ScreenKit& kit) override;
};
