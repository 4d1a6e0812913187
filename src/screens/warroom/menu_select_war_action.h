#pragma once
// The list of what the war room can do next in its current window (attacks, ballistic missiles or
// border forces): one row per action with its icon and label. Picking a row stores its code for
// the war room and returns there; with game help on, the action's help card comes first. The menu
// refuses nothing: the war room's Send checks the action against the target.
#include <array>

#include "screens/base/screen.h"
#include "screens/warroom/war_action_rows.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

class menuSelectWarAction : public engine::ComponentOf<menuSelectWarAction, Screen> {
public:
    using ComponentOf::ComponentOf;

    // Picks an action: its help card first while game help is on.
    void selectedWarAction(int selectedMission);
    // A row's button: stops the sound, then the help card while game help is on, else the pick.
    void openOptionInformation(int optionCheck);
    void goBackToScreen();

    // What the menu read at its latest refresh.
    const WarActionMenuReading& reading() const { return reading_; }

protected:
    void buildLayout(ScreenKit& kit) override;
    void refresh(const LanguageData& texts) override;
    void goBack() override { goBackToScreen(); }

private:
    struct Row {
        const WarActionMenuRow* action;
        engine::GameObject* activedMission;
        engine::GameObject* selectedMissionIcon;
        engine::Text* selectedMission;
    };

    void readPlayingCountry();

    engine::Text* menuTitle = nullptr;
    std::array<Row, kWarActionMenuRows> rows_{};
    WarActionMenuReading reading_;
};
