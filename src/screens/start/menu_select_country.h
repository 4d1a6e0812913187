/*
 * A screen that overrides only its layout and takes its other behaviour from Screen.
 */
#pragma once
#include "screens/base/screen.h"

class menuSelectCountry : public engine::ComponentOf<menuSelectCountry, Screen> {
public:
    using ComponentOf::ComponentOf;

protected:
    void buildLayout(ScreenKit& kit) override;
};
