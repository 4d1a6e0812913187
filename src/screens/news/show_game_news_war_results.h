#pragma once
// The war report of one war news item (Zimo_Handler::newID): both sides, the title with its
// outcome, the losses of the unit kinds the action involved, and the missile, industry and
// outside-powers lines. Back and Escape return to the war news page, the portrait to the news
// chooser.
#include <array>
#include <string>

#include "screens/base/screen.h"
#include "screens/news/war_report_content.h"

class GifDataContainer;
class GifPlayer;
namespace engine {
class Image;
class Text;
}  // namespace engine

class showGameNewsWarResults : public engine::ComponentOf<showGameNewsWarResults, Screen> {
public:
    using ComponentOf::ComponentOf;

    // The missile text and the outside-powers text composed last.
    std::string baliMessage;
    std::string superpowerMessage;

    void backToWarNews() { goBack(); }
    void showGameMenu();

protected:
    void buildLayout(ScreenKit& kit) override;
    void whenShown() override;
    void refresh(const LanguageData& texts) override;

private:
    struct LineTexts {
        engine::GameObject* group = nullptr;
        engine::Text* label = nullptr;
        engine::Text* attacker = nullptr;
        engine::Text* defender = nullptr;
    };
    LineTexts buildLine(ScreenKit& kit, engine::GameObject& parent, const std::string& group, const std::string& prefix,
                        const char* labelSuffix, const char* attackerSuffix, const char* defenderSuffix);
    void buildSides(ScreenKit& kit, engine::GameObject& content);
    void show(const WarReport& report);

    engine::GameObject* ExitIcon_ = nullptr;
    engine::GameObject* imageViewTop_ = nullptr;
    engine::Image* menuIcon_ = nullptr;
    engine::Text* gameDate_ = nullptr;
    engine::Text* titleTextAttacker_ = nullptr;
    engine::Image* img_country_attacker_ = nullptr;
    engine::Image* img_country_defender_ = nullptr;
    engine::Text* txt_country_attacker_ = nullptr;
    engine::Text* txt_country_defender_ = nullptr;
    engine::GameObject* warResultsShow_ = nullptr;
    std::array<LineTexts, kWarReportUnitKinds> units_{};
    LineTexts ballistic_{};
    LineTexts civilians_{};
    engine::GameObject* warBattleBallisticAttack_ = nullptr;
    engine::Text* txt_BallisticAttack_ = nullptr;
    engine::GameObject* warBattleIndustryAttack_ = nullptr;
    engine::Text* txt_IndustryAttack_ = nullptr;
    engine::Text* txt_SuperPowers_ = nullptr;
    GifDataContainer* gifDataContainer_ = nullptr;
    GifPlayer* gifPlayer_ = nullptr;
};
