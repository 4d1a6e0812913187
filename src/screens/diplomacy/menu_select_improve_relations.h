#pragma once
// The choice a purchase of International Relations leaves the player: one level more of trade
// relations with one of the four outside powers. The technology screen opens it while the choice
// is pending; a choice returns there, Back leads to the main screen and leaves the choice pending.
#include <array>

#include "screens/base/screen.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

class menuSelectImproveRelations : public engine::ComponentOf<menuSelectImproveRelations, Screen> {
public:
    using ComponentOf::ComponentOf;

    // A row's button, with the power's id.
    void improveRelationsButton(int superpowerID);
    void goBackToScreen();

protected:
    void buildLayout(ScreenKit& kit) override;
    void whenShown() override;
    void refresh(const LanguageData& texts) override;
    void onEscape() override;
    void goBack() override { goBackToScreen(); }

private:
    engine::Text* menuTitle = nullptr;
    std::array<engine::GameObject*, 4> rows_{};
    std::array<engine::Text*, 4> rowTexts_{};
};
