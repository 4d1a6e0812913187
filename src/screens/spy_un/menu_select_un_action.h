#pragma once
// The choice of the type of resolution to propose: the ten types, each with its price. A choice
// shows the type's help card first while the player's game help is on; otherwise it needs the
// filing price in the playing country's money and returns to the United Nations screen.
#include <vector>

#include "screens/base/screen.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

class menuSelectUNAction : public engine::ComponentOf<menuSelectUNAction, Screen> {
public:
    using ComponentOf::ComponentOf;

    // A row's button: the help card first while game help is on, else the choice.
    void openOptionInformation(int optionCheck) { selectUNAction(optionCheck); }
    void selectUNAction(int selectedUNType);
    void goBackToScreen();

protected:
    void buildLayout(ScreenKit& kit) override;
    void whenShown() override;
    void refresh(const LanguageData& texts) override;
    void goBack() override { goBackToScreen(); }

private:
    struct Row {
        int type;
        engine::GameObject* activedUNType;
        engine::GameObject* selectedUNTypeIcon;
        engine::Text* selectedUNType;
        engine::Image* icon;
    };
    engine::Text* menuTitle = nullptr;
    std::vector<Row> rows_;
};
