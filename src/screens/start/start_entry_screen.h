#pragma once
// What the single-player and multiplayer entries share: Back to the start screen, the
// instructions page, the exit question and the social links along the bottom.
#include "screens/base/screen.h"
#include "screens/start/start_links.h"

namespace engine {
class GameObject;
}

class StartEntryScreen : public Screen {
public:
    using Screen::Screen;

    // Buttons.
    void loadGameInformationScreen();
    void loadGameStartScreen();
    void exitGame();
    void openFacebookURL();
    void openInstegramURL();
    void openTwitteURL();
    void openYoutubeURL();
    void openTikTokURL();

protected:
    StartEntryScreen(const StartEntryScreen&) = default;

    // Adds the instructions, exit and Back buttons at the end of the entry column, and the links'
    // panel along the bottom of the screen's body.
    void buildSharedEntries(ScreenKit& kit, engine::GameObject& column, engine::GameObject& body);
    // Shows the instructions and the exit buttons and the links as the entry wants them.
    void showSharedEntries(bool linksWanted, bool informationWanted, bool exitShown);

private:
    void openLink(SocialLink link);

    engine::GameObject* InformationGo = nullptr;
    engine::GameObject* exitGameGo = nullptr;
    StartLinkPanel links_;
};
