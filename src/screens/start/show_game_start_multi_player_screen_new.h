#pragma once
// The multiplayer entry: a hot-seat game on this device or the online hub. A returning player
// also finds the instructions and social links here. Back leads to the start screen.
#include "screens/base/screen.h"
#include "screens/start/start_links.h"

namespace engine {
class GameObject;
}

class showGameStartMultiPlayerScreenNew : public engine::ComponentOf<showGameStartMultiPlayerScreenNew, Screen> {
public:
    using ComponentOf::ComponentOf;

    // Buttons.
    void loadGameStartNewMultiPlayerHotSeat();
    void loadGameStartNewMultiPlayerOnline();
    void loadGameInformationScreen();
    void loadGameStartScreen();
    void exitGame();
    void openFacebookURL();
    void openInstegramURL();
    void openTwitteURL();
    void openYoutubeURL();
    void openTikTokURL();

protected:
    void buildLayout(ScreenKit& kit) override;
    void whenShown() override;
    void refresh(const LanguageData& texts) override;

private:
    void openLink(SocialLink link);

    engine::GameObject* onlineButton_ = nullptr;
    engine::GameObject* InformationGo = nullptr;
    engine::GameObject* exitGameGo = nullptr;
    StartLinkPanel links_;
};
