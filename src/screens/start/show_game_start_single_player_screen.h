#pragma once
// The single-player hub: a new game, the stored game's continuation, the backup copy, the high
// scores, the instructions and social links, and the exit question. Entries the store does not
// allow are hidden. Back leads to the start screen.
#include "screens/base/screen.h"
#include "screens/start/start_links.h"

namespace engine {
class GameObject;
}

class showGameStartSinglePlayerScreen : public engine::ComponentOf<showGameStartSinglePlayerScreen, Screen> {
public:
    using ComponentOf::ComponentOf;

    // Buttons.
    void loadGameStartNewSinglePlayer();
    void continueSinglePlayerGame();
    void loadGameFromBackup();
    void loadHighScoreScreen();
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
    void refresh(const LanguageData& texts) override;

private:
    void openLink(SocialLink link);

    engine::GameObject* continue_playing = nullptr;
    engine::GameObject* load_playing = nullptr;
    engine::GameObject* score = nullptr;
    engine::GameObject* InformationGo = nullptr;
    engine::GameObject* exitGameGo = nullptr;
    StartLinkPanel links_;
};
