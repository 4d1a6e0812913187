#pragma once
// The flag picker of the scenario editor: the 17 countries as flags, of which it offers those the
// context allows; a pick becomes an alliance member, a group's target or a group member.
#include "screens/base/screen.h"

class showGameAllianceSelectFlags : public engine::ComponentOf<showGameAllianceSelectFlags, Screen> {
public:
    // Its statics are run state: a new scene starts without them.
    showGameAllianceSelectFlags(ScreenContext& context, ScreenId id) : ComponentOf(context, id) { updateData = false; }

    // A rebuild request: raised at every showing and by whoever returns here; the next frame
    // turns it into one refresh.
    static inline bool updateData = false;

protected:
    void buildLayout(ScreenKit& kit) override;
    bool refreshesWhenShown() const override { return false; }
    void whenShown() override { updateData = true; }
    void everyFrame() override { takeRefreshRequest(updateData); }
};
