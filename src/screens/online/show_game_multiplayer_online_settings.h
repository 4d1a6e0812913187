#pragma once
// The player's online profile page: the player's id and figures as the connect reply gave them,
// and the ways to the friends lobby, the notifications menu, the nickname pop-up and the online
// tutorial. Back and Escape lead to the hub. A friends list that fails or is refused is reported
// once and may be asked for again.
#include "screens/base/screen.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

class showGameMultiplayerOnlineSettings : public engine::ComponentOf<showGameMultiplayerOnlineSettings, Screen> {
public:
    // Its static is run state: a new scene starts without it.
    showGameMultiplayerOnlineSettings(ScreenContext& context, ScreenId id) : ComponentOf(context, id) {
        loadFriendsList = false;
    }

    // A friends list started here is awaited.
    static inline bool loadFriendsList = false;

    // Buttons.
    void goBackScreen();
    void updateNickname();
    void showFriendsList();
    void loadNotificationsScreen();
    void OpenGameTutorial();

protected:
    void buildLayout(ScreenKit& kit) override;
    void whenShown() override;
    void refresh(const LanguageData& texts) override;
    void everyFrame() override;
    void goBack() override { goBackScreen(); }

private:
    engine::Text* title = nullptr;
    engine::Text* playerIDText = nullptr;
    engine::Text* profileText = nullptr;
    engine::Button* nicknameButton = nullptr;
    engine::Button* notificationsButton = nullptr;
    engine::Button* tutorialButton = nullptr;
};
