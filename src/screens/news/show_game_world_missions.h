#pragma once
// The world missions: twelve long-term projects of the player's country, each with its cost, its
// chance (points invested over points needed), what it brings and its start control. One runs at
// a time; starting one pays its cost at once and the turn pass settles it. A refused start shows
// the error pop-up, which returns here; the help control opens the missions' help card; Back and
// Escape return to the in-game menu.
#include <array>

#include "screens/base/screen.h"
#include "state/codes/world_mission.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

class showGameWorldMissions : public engine::ComponentOf<showGameWorldMissions, Screen> {
public:
    // Its static is run state: a new scene starts without it.
    showGameWorldMissions(ScreenContext& context, ScreenId id) : ComponentOf(context, id) { updateScreen = false; }

    // A refresh request: the next frame refreshes the screen. Being shown and a start raise it.
    static inline bool updateScreen = false;

    // The start control of mission k (1 to 12).
    void selectMission(int k);
    // The menu control: back to the in-game menu.
    void showGameMenu();
    // The help control: the world missions' help card.
    void openOptionInformation();
    // The list back at its top.
    void fastScrollUp();

protected:
    void buildLayout(ScreenKit& kit) override;
    void whenShown() override;
    void refresh(const LanguageData& texts) override;
    void everyFrame() override;
    void goBack() override { showGameMenu(); }

private:
    struct Mission {
        engine::Text* missionTitle = nullptr;
        engine::Text* missionCostTxt = nullptr;
        engine::Text* missionChanceTxt = nullptr;
        engine::Text* missionInfoTxt = nullptr;
        engine::Button* missionStart = nullptr;
        engine::Text* missionStartTxt = nullptr;
        engine::Image* missionStartBtn = nullptr;
        engine::Image* missionStartIcon = nullptr;
    };
    void buildMission(ScreenKit& kit, engine::GameObject& list, int k);
    void fillMission(const LanguageData& texts, int k, bool screenReader);
    // The error pop-up with a refusal's message, returning here.
    void showRefusal(int message);

    std::array<Mission, WorldMission::kCount> missions_{};
    engine::GameObject* imageViewTop = nullptr;
    engine::GameObject* imageViewHelp = nullptr;
    engine::GameObject* scrollViewCheck = nullptr;
};
