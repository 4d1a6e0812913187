#pragma once
// How many relation groups the scenario has, 1 to 10. Groups above the number chosen keep what
// they hold; the editor only hides them.
#include "screens/base/screen.h"
#include "screens/scenario/relations_menu_options.h"

class menuSelectCustomScenarioRelationsNumber
    : public engine::ComponentOf<menuSelectCustomScenarioRelationsNumber, Screen> {
public:
    using ComponentOf::ComponentOf;

    void selectoptionText(int selectedAI);
    void goBackToScreen();

protected:
    void buildLayout(ScreenKit& kit) override;
    void refresh(const LanguageData& texts) override;
    void onEscape() override;
    void goBack() override { goBackToScreen(); }

private:
    RelationsMenu menu_;
};
