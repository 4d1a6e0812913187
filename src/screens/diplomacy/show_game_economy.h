#pragma once
// Not built yet: a placeholder carrying what other screens write on it.
#include "screens/base/placeholder_screen.h"

class showGameEconomy : public engine::ComponentOf<showGameEconomy, PlaceholderBase> {
public:
    using ComponentOf::ComponentOf;

    // Cleared by the menus so that the list applies the region filter again on its next frame.
    bool runRegion = true;
};
