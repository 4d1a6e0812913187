#pragma once
// The weapons market: nine foreign suppliers, the four outside powers and five producer countries
// of the region, each with the player's level and a buy button usable at a good enough level,
// which opens the supplier's offer. The player's own country and countries held by another are
// not listed. Back leads to the weapons hub, Escape to the in-game menu.
#include <array>

#include "screens/base/screen.h"
#include "screens/weapons/supplier_levels.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

class showGameBuyWeaponsMarket : public engine::ComponentOf<showGameBuyWeaponsMarket, Screen> {
public:
    using ComponentOf::ComponentOf;

    // A row's buy button, with its supplier's code.
    void selectWeaponSupplier(int supplierID);
    void backToBuyWeaponsMain();
    void showGameMenu();

    // Set by each refresh for the rows whose supplier may be chosen.
    std::array<bool, kMarketSuppliers> allow_weapons_countryID{};

protected:
    void buildLayout(ScreenKit& kit) override;
    void whenShown() override;
    void refresh(const LanguageData& texts) override;
    void onEscape() override { showGameMenu(); }
    void goBack() override { backToBuyWeaponsMain(); }

private:
    struct SupplierRow {
        engine::GameObject* marketCountryID;
        engine::Image* img_countryID;
        engine::Text* txt_countryID;
        engine::Text* relations_txt_countryID;
        engine::Button* buy_weapons_btn_countryID;
        engine::Image* buy_weapons_img_countryID;
    };
    void buildRow(ScreenKit& kit, engine::GameObject& list, std::size_t k, const SupplierLevel& level);

    engine::Image* menuIcon = nullptr;
    engine::Text* wMoney = nullptr;
    std::array<SupplierRow, kMarketSuppliers> rows_{};
};
