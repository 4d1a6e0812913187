#pragma once
// The player card: one player's profile as its opener wrote it into the card's fields, with a
// friendship invitation while the player is neither the player himself nor already asked, and a
// help card. Back and Escape go back to the screen named by playerInfoScreenReturn. An invitation
// that fails or is refused is reported once and may be sent again.
#include "screens/base/screen.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

class popMultiplayerCheckPlayerInfo : public engine::ComponentOf<popMultiplayerCheckPlayerInfo, Screen> {
public:
    // Its static is run state: a new scene starts without it.
    popMultiplayerCheckPlayerInfo(ScreenContext& context, ScreenId id) : ComponentOf(context, id) {
        updateStatus = false;
    }

    // An invitation started by the card is awaited.
    static inline bool updateStatus = false;

    // Buttons.
    void sendFriendship();
    void showMultiplayerInformation();
    void goBackButton();

protected:
    void buildLayout(ScreenKit& kit) override;
    void whenShown() override;
    void refresh(const LanguageData& texts) override;
    void everyFrame() override;
    void onEscape() override;
    void goBack() override { goBackButton(); }

private:
    engine::Text* popTitle = nullptr;
    engine::Image* flagImage = nullptr;
    engine::Text* playerInfoText1 = nullptr;
    engine::Text* playerInfoText2 = nullptr;
    engine::GameObject* inviteButton = nullptr;
    engine::GameObject* helpButton = nullptr;
};
