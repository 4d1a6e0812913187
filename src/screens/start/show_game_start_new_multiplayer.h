#pragma once
// The setup of a hot-seat game: how many people play (the computer countries fill the rest of the
// map), the difficulty and the scenario; each choice row opens its menu, which comes back here.
// The start button checks the choices, refusing through the error pop-up, and leads the seats to
// their country selection.
#include <string>

#include "screens/base/screen.h"
#include "screens/base/setup_form.h"

class showGameStartNewMultiplayer : public engine::ComponentOf<showGameStartNewMultiplayer, Screen> {
public:
    using ComponentOf::ComponentOf;

    // The choice rows: each stops the sound and opens its menu.
    void loadMenuHumanSelection() { open(ScreenId::menuSelectHumanSelection); }
    void loadMenuSelectDifficulty() { open(ScreenId::menuSelectDifficulty); }
    void loadMenuSelectScenario() { open(ScreenId::menuSelectScenario); }
    // The start button.
    void loadMultiplayerCountriesSelect();
    void goBackScreen() { open(ScreenId::showGameStartScreen); }

protected:
    void buildLayout(ScreenKit& kit) override;
    void whenShown() override;
    void refresh(const LanguageData& texts) override;

private:
    void setRow(const SetupFormRow& row, const std::string& value) const;

    SetupForm form_;
    SetupFormRow humans_, computers_, difficulty_, scenario_;
    bool choicesCleared_ = false;
};
