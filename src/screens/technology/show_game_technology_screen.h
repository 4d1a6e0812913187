#pragma once
// The player's technologies: the money and the quantity one purchase asks for, and one row per
// technology of the catalogue with its information, level, price and Buy button. Buying
// International relations goes on to the choice of the superpower it improves relations with.
#include <array>

#include "rules/economy/technology.h"
#include "screens/base/screen.h"
#include "screens/technology/technology_catalogue.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

class showGameTechnologyScreen : public engine::ComponentOf<showGameTechnologyScreen, Screen> {
public:
    showGameTechnologyScreen(ScreenContext& context, ScreenId id);

    // Read on the next frame: refresh the rows, or go on to the superpower-relations menu.
    static inline bool updateScreen = false;
    static inline bool loadImproveRelations = false;

    // A row's Buy button, with the row's buy id.
    void buyTechnology(int technologyBuyID);
    void technologyQuantityBuyMenu();
    void showGameMenu();
    void redirectToImproveRelationsMenuScreen();

    // The prices of the last refresh, by TechnologyCostIndex; the purchase pays these.
    const TechnologyCosts& prices() const { return prices_; }

protected:
    void buildLayout(ScreenKit& kit) override;
    void whenShown() override;
    void refresh(const LanguageData& texts) override;
    void firstShowing() override;
    void everyFrame() override;
    void onEscape() override;
    void goBack() override { showGameMenu(); }

private:
    struct Row {
        engine::Text* type = nullptr;
        engine::Text* information = nullptr;
        engine::Text* level = nullptr;
        engine::Text* price = nullptr;
        engine::Button* buy = nullptr;
        engine::Text* buyText = nullptr;
    };
    void buildRow(ScreenKit& kit, engine::GameObject& content, const TechnologyRow& technology, int place);
    void fillRow(const LanguageData& texts, const TechnologyRow& technology);

    engine::Image* menuIcon = nullptr;
    engine::Text* wMoney = nullptr;
    engine::Button* technologyBuyQuantity = nullptr;
    // By buy id - 1.
    std::array<Row, TechnologyBuyID::Count> rows_{};
    TechnologyCosts prices_{};
};
