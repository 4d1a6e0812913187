#pragma once
// Not built yet: a placeholder carrying what other screens write on it.
#include "screens/base/placeholder_screen.h"

class showGameDiplomacy : public engine::ComponentOf<showGameDiplomacy, PlaceholderBase> {
public:
    using ComponentOf::ComponentOf;

    // Raised by the menus so that the list rebuilds itself.
    bool activateUpdate = false;
    bool runRegion = true;
};
