#pragma once
// The weapons hub: the player's money, every unit kind held and the progress of the weapons of
// mass destruction, and the three ways of buying: the country's own military industry, the
// weapons market of foreign suppliers and the black market.
#include <vector>

#include "screens/base/screen.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

class showGameBuyWeapons : public engine::ComponentOf<showGameBuyWeapons, Screen> {
public:
    using ComponentOf::ComponentOf;

    void showMilitaryIndustry();
    void showBlackMarket();
    void showMilitaryMarket();
    void showGameMenu();

protected:
    void buildLayout(ScreenKit& kit) override;
    void whenShown() override;
    void refresh(const LanguageData& texts) override;
    void goBack() override { showGameMenu(); }

private:
    // A label and its quantity on one line of the list.
    struct Line {
        engine::Text* label;
        engine::Text* quantity;
    };
    static void placeLine(const Line& line, bool rightToLeft);
    Line& addLine(ScreenKit& kit, engine::GameObject& list, const char* labelName, const char* quantityName);
    // Opens the offer screen of a supplier of its own (the industry, the black market).
    void openOffer(int supplier);

    engine::Image* menuIcon = nullptr;
    engine::Text* wMoney = nullptr;
    // The holdings first, then the weapons of mass destruction, in the order of their tables.
    std::vector<Line> lines_;
};
