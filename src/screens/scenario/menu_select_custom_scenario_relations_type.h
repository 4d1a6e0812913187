#pragma once
// The type of one relation group (the one the editor named in relationsSetup): the relation
// value, 1 at war to 10 allied, its members get toward its target in a new game.
#include "screens/base/screen.h"
#include "screens/scenario/relations_menu_options.h"

class menuSelectCustomScenarioRelationsType
    : public engine::ComponentOf<menuSelectCustomScenarioRelationsType, Screen> {
public:
    using ComponentOf::ComponentOf;

    void makeSelection(int selectionOption);
    void goBackToScreen();

protected:
    void buildLayout(ScreenKit& kit) override;
    void refresh(const LanguageData& texts) override;
    void onEscape() override;
    void goBack() override { goBackToScreen(); }

private:
    RelationsMenu menu_;
};
