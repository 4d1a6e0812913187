#pragma once
// The scenario of a new game or online world (none, or the player's custom scenario, whose editor
// it opens), and the scenario filter of the online worlds search.
#include "screens/base/screen.h"

class Zimo_Handler;

class menuSelectScenario : public engine::ComponentOf<menuSelectScenario, Screen> {
public:
    using ComponentOf::ComponentOf;

    // The two rows' buttons, with 0 and 100.
    void selectedScenario(int gameScenario);
    // Back: stops the sound and goes back without a choice.
    void goBackToScreen();
    // Empties the custom scenario being built (the editor's load uses it too).
    static void customScenarioReset(Zimo_Handler& handler);

protected:
    void buildLayout(ScreenKit& kit) override;
    // Waits for the answer of a search by scenario.
    void everyFrame() override;
    void goBack() override { goBackToScreen(); }

private:
    void leaveFor(ScreenId target, bool stopsSound);
};
