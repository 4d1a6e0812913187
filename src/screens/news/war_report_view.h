#pragma once
// The layout both battle reports share in their scrolled content (the war news report and the
// war room's battle report): the title sentence, the two sides facing each other, the animation,
// the table of panels under its column headings with the missile and industry lines, and the
// outside powers' line; and the showing of a composed report in it.
#include <array>
#include <string>

#include "engine/core/math.h"
#include "engine/ui/text.h"
#include "screens/news/war_report_content.h"

class GifDataContainer;
class GifPlayer;
class ScreenKit;
namespace engine {
class Engine;
class GameObject;
class Image;
}  // namespace engine

struct WarReportView {
    // One panel: its group and its three texts (the label, the attacker's and the defender's).
    struct Panel {
        engine::GameObject* group = nullptr;
        engine::Text* label = nullptr;
        engine::Text* attacker = nullptr;
        engine::Text* defender = nullptr;
    };

    engine::Text* titleTextAttacker = nullptr;
    engine::Image* img_country_attacker = nullptr;
    engine::Image* img_country_defender = nullptr;
    engine::Text* txt_country_attacker = nullptr;
    engine::Text* txt_country_defender = nullptr;
    engine::GameObject* warResultsShow = nullptr;
    std::array<Panel, kWarBattlePanels> units{};
    Panel ballistic{};
    Panel civilians{};
    engine::GameObject* warBattleBallisticAttack = nullptr;
    engine::Text* txt_BallisticAttack = nullptr;
    engine::GameObject* warBattleIndustryAttack = nullptr;
    engine::Text* txt_IndustryAttack = nullptr;
    engine::Text* txt_SuperPowers = nullptr;
    GifDataContainer* gifDataContainer = nullptr;
    GifPlayer* gifPlayer = nullptr;

    // Builds the view in content (a stacking scroll content); the animation list goes on the
    // screen's object.
    void build(ScreenKit& kit, engine::GameObject& screen, engine::GameObject& content, engine::Engine& engine);
    // Shows every part of the report and hides what it leaves out. The civilian figures take the
    // theme's text colour unless the report colours them, so no earlier colour stays.
    void show(const WarReport& report) const;
};

// A text filling the part min..max of its parent, shrinking to fit (and wrapping when asked).
engine::Text& warReportCell(ScreenKit& kit, engine::GameObject& parent, std::string name, engine::Vec2 min,
                            engine::Vec2 max, int size, engine::TextAlignment alignment, bool wrap);
