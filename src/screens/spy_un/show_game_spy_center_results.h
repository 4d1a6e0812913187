#pragma once
// The report of the spy mission just sent from the spy centre: the player's money, the target,
// up to two lines on the outcome and, after the three intelligence missions (and a satellite
// launch), what was found out: the target's units, an estimate of its economy or its military
// technology. It plays the result's sound once and its animation. Back and Escape return to the
// spy centre; the leader's portrait leads to the in-game menu.
#include <vector>

#include "screens/base/screen.h"
#include "screens/spy_un/spy_economy_estimate.h"

class GifDataContainer;
class GifPlayer;
namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

class showGameSpyCenterResults : public engine::ComponentOf<showGameSpyCenterResults, Screen> {
public:
    using ComponentOf::ComponentOf;

    // The rows of the intelligence list, the heading first.
    static constexpr int kIntelligenceRows = 19;

    void showSpyCenterScreen();
    void showGameMenu();
    void loadGifPath();
    void fastScrollUp();

    // The estimate of the last economic intelligence shown.
    const SpyEconomyEstimate& estimate() const { return estimate_; }

protected:
    void buildLayout(ScreenKit& kit) override;
    void whenShown() override;
    void refresh(const LanguageData& texts) override;
    void goBack() override { showSpyCenterScreen(); }

private:
    struct IntelligenceRow {
        engine::GameObject* row;
        engine::Text* text;
        engine::Image* icon;  // null for the heading
    };
    void showIntelligence();
    // The rows' icons on the side their lines begin.
    void placeRows(bool rightToLeft);

    engine::Text* title = nullptr;
    engine::Text* wMoney = nullptr;
    engine::Image* img_country = nullptr;
    engine::Text* txt_country = nullptr;
    engine::Text* spyText1 = nullptr;
    engine::Text* spyText2 = nullptr;
    engine::GameObject* spyIntelligenceLL = nullptr;
    std::vector<IntelligenceRow> rows_;
    engine::Image* menuIcon = nullptr;
    engine::GameObject* imageViewTop = nullptr;
    engine::GameObject* gobackSpyCenter = nullptr;
    engine::GameObject* scrollViewCheck = nullptr;
    GifPlayer* gifPlayer = nullptr;
    GifDataContainer* gifDataContainer = nullptr;
    SpyEconomyEstimate estimate_;
    bool rightToLeft_ = false;
};
