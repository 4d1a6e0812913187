#pragma once
// The in-game menu: a list of large entries leading to every in-game screen, saving and loading,
// sharing an invitation, the tutorial, community and instructions pages, and passing the turn.
// It returns to the screen below it by showScreenNumber; Escape leads to the main screen.
#include <map>

#include "screens/base/screen.h"
#include "screens/ingame/menu_choice.h"

namespace engine {
class GameObject;
}

class menuSelectMain : public engine::ComponentOf<menuSelectMain, Screen> {
public:
    using ComponentOf::ComponentOf;

    // An entry's button, with its option number.
    void selectedOption(int optionNumber);
    // The Back button.
    void goBackToScreen();

protected:
    void buildLayout(ScreenKit& kit) override;
    void refresh(const LanguageData& texts) override;
    void onEscape() override;
    void goBack() override { goBackToScreen(); }

private:
    // Opens the screen of a choice, with the list screen's filter reset first.
    void openChoice(const MenuChoice& choice, Opening how);
    void openLink(const std::string& link);

    std::map<int, engine::GameObject*> entries_;
};
