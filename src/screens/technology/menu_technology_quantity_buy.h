#pragma once
// The choice of how many levels one technology purchase asks for: +1, +2, +3, +5 or +10. The
// choice is kept in the handler and shown on the technology screen, to which the menu returns.
#include <array>

#include "screens/base/screen.h"

namespace engine {
class Text;
}  // namespace engine

// The quantities offered, in the menu's order.
inline constexpr std::array<int, 5> kTechnologyQuantities{1, 2, 3, 5, 10};

class menuTechnologyQuantityBuy : public engine::ComponentOf<menuTechnologyQuantityBuy, Screen> {
public:
    using ComponentOf::ComponentOf;

    void selectTechnologyQuantityBuy(int technologyQuantityBuy);
    // Back: the technology screen, the quantity unchanged.
    void goBackToScreen();

protected:
    void buildLayout(ScreenKit& kit) override;
    void refresh(const LanguageData& texts) override;
    void onEscape() override;
    void goBack() override { goBackToScreen(); }

private:
    engine::Text* menuTitle = nullptr;
    std::array<engine::Text*, kTechnologyQuantities.size()> options_{};
};
