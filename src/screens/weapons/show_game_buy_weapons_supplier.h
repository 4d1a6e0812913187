#pragma once
// What one weapons supplier offers the player's country: the supplier and its terms, the
// player's money and one row per unit kind with the model, the player's stock, the unit price
// and a buy button, live while the kind can be bought and "---" when not. A buy button opens the
// purchase menu for its kind; the screen itself buys nothing.
#include <array>

#include "rules/economy/weapons.h"
#include "screens/base/screen.h"
#include "screens/weapons/weapon_kinds.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

class showGameBuyWeaponsSupplier : public engine::ComponentOf<showGameBuyWeaponsSupplier, Screen> {
public:
    showGameBuyWeaponsSupplier(ScreenContext& context, ScreenId id) : ComponentOf(context, id) {}

    // The relation level with the supplier the offer rules used at the last refresh.
    int supplierRelations = 1;
    // The prices and counts of the last refresh (SupplierCostIndex names the fields).
    SupplierCosts costs{};
    // The row flags (rBuyAPCsAllow ...), by kind: set once a row could be bought, cleared only
    // when the screen is created.
    std::array<bool, weaponkinds::kLast + 1> rowAllowed{};

    // A buy button: the purchase menu for the kind.
    void selectWeaponSupplier(int weaponType);
    void showGameMenu();
    void backToBuyWeaponsMain();

    // One kind's row (kind 1..14), for what reads the screen.
    struct Row {
        engine::GameObject* items = nullptr;
        engine::Text* buyText = nullptr;
        engine::Text* type = nullptr;
        engine::Text* own = nullptr;
        engine::Text* price = nullptr;
        engine::Button* buyButton = nullptr;
        engine::Button* secondButton = nullptr;  // none on the mercenary row
    };
    const Row& offerRow(int kind) const { return rows_[static_cast<std::size_t>(kind)]; }

protected:
    void buildLayout(ScreenKit& kit) override;
    void whenShown() override;
    void refresh(const LanguageData& texts) override;
    void everyFrame() override;

private:
    void buildRow(ScreenKit& kit, engine::GameObject& content, int kind);
    void fillRows(const LanguageData& texts);
    void speakRows(const LanguageData& texts);

    std::array<Row, weaponkinds::kLast + 1> rows_{};
    engine::Image* menuIcon = nullptr;
    engine::Image* weaponsSupplierImage = nullptr;
    engine::Text* title = nullptr;
    engine::Text* wMoney = nullptr;
    engine::Text* weaponsSupplierText = nullptr;
    engine::GameObject* imageViewTop = nullptr;
    engine::GameObject* imageBackMainArms = nullptr;
};
