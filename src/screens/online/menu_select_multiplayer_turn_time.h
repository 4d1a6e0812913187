#pragma once
// The turn time of a new online world, and the world search by turn time.
#include "screens/online/world_option_menu.h"

class menuSelectMultiplayerTurnTime : public engine::ComponentOf<menuSelectMultiplayerTurnTime, WorldOptionMenu> {
public:
    using ComponentOf::ComponentOf;
    // The rows' buttons, with the turn-time code.
    void selectedTurnTime(int code) { choose(code); }

protected:
    const Look& look() const override;
};
