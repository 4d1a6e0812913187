#pragma once
// The relation groups editor: how many groups the scenario has and, for each, its target, its
// type and its members, rebuilt from the scenario's working fields at every refresh.
#include "screens/base/screen.h"

class showGameCustomScenarioRelationsMain : public engine::ComponentOf<showGameCustomScenarioRelationsMain, Screen> {
public:
    // Its statics are run state: a new scene starts without them.
    showGameCustomScenarioRelationsMain(ScreenContext& context, ScreenId id) : ComponentOf(context, id) {
        updateData = false;
    }

    // A rebuild request: raised at every showing and by whoever returns here; the next frame
    // turns it into one refresh.
    static inline bool updateData = false;

protected:
    void buildLayout(ScreenKit& kit) override;
    bool refreshesWhenShown() const override { return false; }
    void whenShown() override { updateData = true; }
    void everyFrame() override { takeRefreshRequest(updateData); }
};
