#pragma once
// The menu of the actions the player's country can take toward one country of the diplomacy
// list: only what the relation with it allows, each with its price. Choosing an action performs
// it, or first shows its help card while the player's game help is on. Back and Escape return
// to the diplomacy list.
#include <vector>

#include "screens/base/screen.h"
#include "screens/diplomacy/diplomatic_action.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

class menuSelectDiplomacyAction : public engine::ComponentOf<menuSelectDiplomacyAction, Screen> {
public:
    using ComponentOf::ComponentOf;

    // The target is a zombie country: nothing is offered.
    static inline bool isZombie = false;

    // An action's button: its help card first while game help is on, else the action.
    void openOptionInformation(int optionCheck);
    // Performs an action (also the help card's Select).
    void selectedRelations(int relationsSelected);
    void resetParameters();
    void goBackToScreen();

    // What the menu read when shown, and the price of the action being performed.
    const DiplomaticActionMenu& values() const { return values_; }

protected:
    void buildLayout(ScreenKit& kit) override;
    void whenShown() override;
    void refresh(const LanguageData& texts) override;
    void goBack() override { goBackToScreen(); }

private:
    struct Entry {
        const DiplomaticActionEntry* action;
        engine::GameObject* relationsActive;
        engine::GameObject* OptionIcon;
        engine::Text* relationsSelected;
    };

    engine::Text* menuTitle = nullptr;
    engine::Image* menuIcon = nullptr;
    std::vector<Entry> entries_;
    DiplomaticActionMenu values_;
};
