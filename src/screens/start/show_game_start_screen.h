#pragma once
// The first screen of the game and where every return to the start leads. Each showing counts a
// login; the first showing ever sends the player to the language picker at once. It offers single
// player, multiplayer, language, settings and credits, the instructions and social links once the
// player has come back often enough, and the screen-reader switch (also keys A and F1). Two Back
// presses open the exit question.
#include "screens/base/screen.h"
#include "screens/start/start_links.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

class showGameStartScreen : public engine::ComponentOf<showGameStartScreen, Screen> {
public:
    using ComponentOf::ComponentOf;

    // Set by the language picker on its return: refresh twice on the next frame.
    bool reloadScreen = false;
    bool reloadScreenAgain = false;

    // Buttons.
    void loadStartSinglePlayerScreen();
    void loadStartMultiPlayerScreen();
    void loadSettingScreen();
    void loadMenuPopupLanguage();
    void loadCreditsScreen();
    void loadGameInformationScreen();
    void exitGame();
    void openFacebookURL();
    void openInstegramURL();
    void openTwitterURL();
    void openYoutubeURL();
    void openTikTokURL();
    void AudioDescriptionButtonPressed();

    // The notice that the save file found at start could not be read; closed by its button.
    void closeUnreadableSaveNotice();

protected:
    void buildLayout(ScreenKit& kit) override;
    void whenShown() override;
    void refresh(const LanguageData& texts) override;
    void firstShowing() override;
    void everyFrame() override;
    void onEscape() override;
    bool refreshesAlways() const override { return true; }

private:
    void buildHeader(ScreenKit& kit, engine::GameObject& root);
    void buildUnreadableSaveNotice(engine::GameObject& root);
    void showUnreadableSaveNotice();
    void openLink(SocialLink link);
    void refreshAgain();

    engine::Text* versionTxt = nullptr;
    engine::Button* multiplayer_button = nullptr;
    engine::GameObject* InformationGo = nullptr;
    engine::GameObject* exitGameGo = nullptr;
    StartLinkPanel links_;
    engine::GameObject* notice_ = nullptr;
    engine::Text* noticeMessage_ = nullptr;
};
