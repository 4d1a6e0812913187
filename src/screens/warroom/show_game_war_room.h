#pragma once
// The war room: the player's forces, the chosen target, action and number of missiles, the three
// windows of actions (attacks, ballistic missiles, border forces) and Send, which carries out the
// chosen action.
#include "screens/base/screen.h"

class showGameWarRoom : public engine::ComponentOf<showGameWarRoom, Screen> {
public:
    // Its statics are run state: a new scene starts without them.
    showGameWarRoom(ScreenContext& context, ScreenId id) : ComponentOf(context, id) {
        updateWarWindow = false;
        resendAttack = false;
        LandMassX = 0;
        LandMassY = 0;
    }

    // Relabel on the next frame (a window button was pressed).
    static inline bool updateWarWindow = false;
    // Carry out the chosen action again on the next frame (the battle report repeats an attack on
    // the rebels).
    static inline bool resendAttack = false;
    // The land masses of the two sides of the latest attack.
    static inline int LandMassX = 0;
    static inline int LandMassY = 0;

protected:
    // The screen's own layout is built with the war room; until then the class only carries the
    // statics other screens raise.
    void buildLayout(ScreenKit& /*kit*/) override {}
};
