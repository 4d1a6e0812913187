#pragma once
// The list of spy missions the spy centre can send: each with its name and price and a mark
// telling whether the player's country can choose it now (a mission without its mark ignores
// presses). Choosing one shows its help card first while the player's game help is on; otherwise
// it becomes the spy centre's mission when the country can pay for it, and the error pop-up says
// the money is short when it can't. Back and Escape return to the spy centre.
#include <vector>

#include "screens/base/screen.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

struct SpyMissionEntry;

class menuSelectSpyMission : public engine::ComponentOf<menuSelectSpyMission, Screen> {
public:
    using ComponentOf::ComponentOf;

    // A mission's button: its help card while game help is on, else the choice.
    void openOptionInformation(int optionCheck);
    // The choice of mission selectedMission, checked against the price.
    void selectSpyMission(int selectedMission);
    void goBackToScreen();

protected:
    void buildLayout(ScreenKit& kit) override;
    void whenShown() override;
    void refresh(const LanguageData& texts) override;
    void firstShowing() override;
    void goBack() override { goBackToScreen(); }

private:
    struct Entry {
        const SpyMissionEntry* mission;
        engine::Button* selectedMissionIcon;
        engine::Text* selectedMission;
        engine::GameObject* activedMission;
    };

    // The marks on the side the labels' lines begin.
    void placeMarks(bool rightToLeft);

    engine::Text* menuTitle = nullptr;
    std::vector<Entry> entries_;
    bool rightToLeft_ = false;
};
