#pragma once
// The battle report of the attack the war room just carried out: the title with its outcome, both
// sides, the losses of the unit kinds the action involved and its single lines, with the action's
// sound and animation. Back and Escape return to the war room's attacks window, the leader to the
// in-game menu; after an attack on the rebels a button repeats it at once.
#include <string>

#include "screens/base/screen.h"
#include "screens/news/war_report_view.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

class showGameWarRoomResults : public engine::ComponentOf<showGameWarRoomResults, Screen> {
public:
    using ComponentOf::ComponentOf;

    // The missile summary and the outside powers' line composed last.
    std::string baliMessage;
    std::string superpowerMessage;

    void goBackToScreen();
    void showGameMenu();
    void resendAttackOnRebels();
    void loadGifPath();
    void fastScrollUp();

protected:
    void buildLayout(ScreenKit& kit) override;
    void whenShown() override;
    void refresh(const LanguageData& texts) override;
    void goBack() override { goBackToScreen(); }

private:
    // What leaving for the war room's attacks window or the menu resets.
    void leaveResults();

    engine::GameObject* ExitIcon = nullptr;
    engine::GameObject* imageViewTop = nullptr;
    engine::Image* menuIcon = nullptr;
    engine::Text* gameDate = nullptr;
    engine::Text* turnDate = nullptr;
    engine::GameObject* scrollViewCheck = nullptr;
    engine::GameObject* attack_rebels_btn = nullptr;
    WarReportView view;
};
