#pragma once
// Buying units of one kind from the supplier of the offer screen: fixed quantities up to the
// greatest the money, the stock ceiling and (for troops) the mercenary limit allow, and All. A
// purchase the money doesn't cover goes to the error pop-up, which brings the player back here.
#include <cstdint>
#include <vector>

#include "rules/economy/weapons.h"
#include "screens/base/screen.h"
#include "screens/weapons/weapons_purchase.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

class menuBuyWeaponsFromSupplier : public engine::ComponentOf<menuBuyWeaponsFromSupplier, Screen> {
public:
    menuBuyWeaponsFromSupplier(ScreenContext& context, ScreenId id) : ComponentOf(context, id) {}

    std::int32_t totalPrice = 0;
    // unitPrice, unitsMaxCanBuy and mercenariesCheck of the last refresh.
    weaponspurchase::PurchaseTerms terms;
    // The prices and counts of the last refresh (SupplierCostIndex names the fields).
    SupplierCosts costs{};

    // An option: its quantity, or kBuyAll.
    void totalBuyClicked(int totalBuy);
    void goBackToScreen();
    void resetParameters();

protected:
    void buildLayout(ScreenKit& kit) override;
    void whenShown() override;
    void refresh(const LanguageData& texts) override;
    void goBack() override { goBackToScreen(); }

private:
    struct Option {
        std::int32_t quantity;
        engine::Button* button;
        engine::Text* text;
    };
    std::vector<Option> options_;
    engine::Button* totalBuyAll = nullptr;
    engine::Text* OptionTextAll = nullptr;
    engine::Text* menuTitle = nullptr;
    engine::Image* menuIcon = nullptr;
    engine::GameObject* ExitIcon = nullptr;
};
