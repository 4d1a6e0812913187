#pragma once
// The custom scenario editor's hub: a summary of the scenario being built (its alliances and
// relation groups), the two editors, saving into a slot and loading from one, and Back to the
// setup of the kind of game. The waiting sound loops while it is shown.
#include "screens/base/screen.h"

class showGameCustomScenarioMain : public engine::ComponentOf<showGameCustomScenarioMain, Screen> {
public:
    // Its statics are run state: a new scene starts without them.
    showGameCustomScenarioMain(ScreenContext& context, ScreenId id) : ComponentOf(context, id) { updateData = false; }

    // A rebuild request: raised at every showing and by whoever returns here; the next frame
    // turns it into one refresh.
    static inline bool updateData = false;

protected:
    void buildLayout(ScreenKit& kit) override;
    bool refreshesWhenShown() const override { return false; }
    void whenShown() override { updateData = true; }
    void everyFrame() override { takeRefreshRequest(updateData); }
};
