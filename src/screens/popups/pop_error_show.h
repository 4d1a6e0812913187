#pragma once
#include "screens/base/screen.h"

class popErrorShow : public engine::ComponentOf<popErrorShow, Screen> {
public:
    using ComponentOf::ComponentOf;

    static inline int generalErrorShow = 0;
    static inline int redirectToScreen = 0;

protected:
    void buildLayout(ScreenKit& kit) override;
};
