#pragma once
// The alliances editor: how many alliances the scenario has and, for each, its name, type and
// member countries, rebuilt from the scenario's working fields at every refresh.
#include "screens/base/screen.h"

class showGameAllianceMain : public engine::ComponentOf<showGameAllianceMain, Screen> {
public:
    // Its statics are run state: a new scene starts without them.
    showGameAllianceMain(ScreenContext& context, ScreenId id) : ComponentOf(context, id) { updateData = false; }

    // A rebuild request: raised at every showing and by whoever returns here; the next frame
    // turns it into one refresh.
    static inline bool updateData = false;

protected:
    void buildLayout(ScreenKit& kit) override;
    bool refreshesWhenShown() const override { return false; }
    void whenShown() override { updateData = true; }
    void everyFrame() override { takeRefreshRequest(updateData); }
};
