#pragma once
#include "screens/base/screen.h"

class popEnterGameMessage : public engine::ComponentOf<popEnterGameMessage, Screen> {
public:
    using ComponentOf::ComponentOf;

protected:
    void buildLayout(ScreenKit& kit) override;
};
