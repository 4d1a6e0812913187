#pragma once
// The number menu of the alliances editor: how many alliances the scenario sets up, one to five.
// Lowering the number hides alliances in the editor without emptying them.
#include <array>

#include "screens/base/screen.h"
#include "state/custom_scenario_families.h"

namespace engine {
class Text;
}  // namespace engine

class menuSelectAlliancesNumber : public engine::ComponentOf<menuSelectAlliancesNumber, Screen> {
public:
    using ComponentOf::ComponentOf;

    // A choice: the number, the sound playing on.
    void selectoptionText(int selectedAI);
    // Close: back to the editor, the sound playing on.
    void goBackToScreen();

protected:
    void buildLayout(ScreenKit& kit) override;
    void refresh(const LanguageData& texts) override;
    void onEscape() override;
    void goBack() override { goBackToScreen(); }

private:
    void returnToEditor(bool stopTheSound);

    engine::Text* menuTitle = nullptr;
    std::array<engine::Text*, kScenarioAlliances> optionText_{};
};
