#pragma once
// The achievements screen: signs the player in to the game services, opens the services'
// achievements view on request, and awards an achievement from the recorded results (one per
// visit), storing it in the account and reporting it to the services as complete.
#include <memory>

#include "screens/base/screen.h"

namespace engine {
class GameObject;
class GameServices;
class Text;
}  // namespace engine

class showAchievementsScreen : public engine::ComponentOf<showAchievementsScreen, Screen> {
public:
    showAchievementsScreen(ScreenContext& context, ScreenId id) : ComponentOf(context, id) {}

    // An award waits to be reported: the achievement (1 to 8).
    bool reportAchievement = false;
    int reportAchievementNumber = 0;
    // The achievements view was opened: the awards are tested in the next frame.
    bool loadedAchievements = false;
    // Relabel in the next frame (after a report went through).
    bool reloadScreen = false;

    // The achievements-list button.
    void loadAchievements();
    void reportAchievements(int achievementDone);
    void OnAuthStatusChange(bool signedIn, const std::string& error);

protected:
    void buildLayout(ScreenKit& kit) override;
    void whenShown() override;
    void refresh(const LanguageData& texts) override;
    void everyFrame() override;
    void whenHidden() override;
    // Back and Escape: the main screen while a game is stored, else the start screen.
    void goBack() override;

private:
    engine::GameServices& gameServices() const;

    engine::Text* title_ = nullptr;
    engine::Text* titleText_ = nullptr;
    engine::GameObject* buttonsShowGO_ = nullptr;
    // Answers that arrive after the scene is gone find it expired.
    std::shared_ptr<showAchievementsScreen*> alive_;
};
