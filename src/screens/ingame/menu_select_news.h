#pragma once
// The news chooser: the five pages of the turn's news digest and the way back to the game through
// the turn's summary. Escape leads to the main screen.
#include "screens/base/screen.h"

class menuSelectNews : public engine::ComponentOf<menuSelectNews, Screen> {
public:
    using ComponentOf::ComponentOf;

    // The chooser's buttons, with their option numbers.
    void selectedOption(int optionNumber);
    // The Back button: the turn's summary.
    void goBackToScreen();

protected:
    void buildLayout(ScreenKit& kit) override;
    void refresh(const LanguageData& texts) override;
    void onEscape() override;
    void goBack() override { goBackToScreen(); }
};
