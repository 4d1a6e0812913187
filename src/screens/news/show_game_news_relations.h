#pragma once
// Not built yet: a placeholder carrying what other screens write on it.
#include "screens/base/placeholder_screen.h"

class showGameNewsRelations : public engine::ComponentOf<showGameNewsRelations, PlaceholderBase> {
public:
    using ComponentOf::ComponentOf;

    // Cleared by the menus so that the list applies the region filter again on its next frame.
    bool runRegion = true;
};
