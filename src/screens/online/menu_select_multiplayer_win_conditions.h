#pragma once
// The win conditions of a new online world, and the world search by win condition.
#include "screens/online/world_option_menu.h"

class menuSelectMultiplayerWinConditions
    : public engine::ComponentOf<menuSelectMultiplayerWinConditions, WorldOptionMenu> {
public:
    using ComponentOf::ComponentOf;
    // The rows' buttons, with the win-condition code.
    void selectedWinConditions(int code) { choose(code); }

protected:
    const Look& look() const override;
};
