#pragma once
// The spy centre: the player's money, the chosen mission with its icon and the chosen target with
// its leader's portrait, each a button that opens its choice (the mission menu, the country
// picker), and Send, which sends the mission and opens its result. Back and Escape lead to the
// in-game menu.
#include "screens/base/screen.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

class showGameSpyCenter : public engine::ComponentOf<showGameSpyCenter, Screen> {
public:
    using ComponentOf::ComponentOf;

    void showGameMenu();
    void showSelectCountryMenu();
    void showSelectSpyMissionMenu();
    void sendSpyMission();

protected:
    void buildLayout(ScreenKit& kit) override;
    void whenShown() override;
    void refresh(const LanguageData& texts) override;
    void goBack() override { showGameMenu(); }

private:
    engine::Image* menuIcon = nullptr;
    engine::Text* wMoney = nullptr;
    engine::Text* SelectMission_txt = nullptr;
    engine::Image* SelectMission_icon = nullptr;
    engine::Text* SelectTarget_txt = nullptr;
    engine::Image* SelectTarget_icon = nullptr;
    engine::Button* missionButton_ = nullptr;
    engine::Button* targetButton_ = nullptr;
};
