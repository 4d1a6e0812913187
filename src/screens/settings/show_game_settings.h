#pragma once
// The player's settings and the stored game's maintenance: sound, help cards and the screen
// reader switched here (keys S, H, and A or F1), the language picker, the window mode, the
// tutorial and the other games when the configuration links them, the repair of the stored
// game, the clearing of the cache, and the player's account number. Back and Escape lead to
// the start screen wherever it was opened from.
//
// The keyboard help (menuKeyboard) is not offered: it lists Enter as Select, and no screen
// answers to Enter.
#include <array>

#include "screens/base/screen.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

class showGameSettings : public engine::ComponentOf<showGameSettings, Screen> {
public:
    using ComponentOf::ComponentOf;

    static constexpr int kOtherGames = 7;

    // Buttons.
    void SoundButtonPressed();
    void AudioDescriptionButtonPressed();
    void InformationButtonPressed();
    void loadMenuPopupLanguage();
    void OpenGameTutorial();
    void loadFixGameData();
    void loadPopupClearGameCache();
    void selectScreenSize();
    void showKeyboardKeys();
    void loadGameStartScreen();
    void MoreGames(int GameID);

protected:
    void buildLayout(ScreenKit& kit) override;
    void whenShown() override;
    void refresh(const LanguageData& texts) override;
    void everyFrame() override;

private:
    struct Switch {
        engine::Button* button = nullptr;
        engine::GameObject* onPanel = nullptr;
        engine::GameObject* offPanel = nullptr;
    };
    Switch addSwitch(ScreenKit& kit, engine::GameObject& list, const char* name, const char* label, ScreenKit::Key key,
                     const char* panels, void (showGameSettings::*pressed)());
    static void showSwitch(const Switch& control, bool on);
    static void placeSwitch(const Switch& control, bool rightToLeft);
    void buildOtherGames(ScreenKit& kit, engine::GameObject& list);
    void refreshSpoken(const LanguageData& texts);
    void refreshOtherGames(const LanguageData& texts);
    void askForRefresh();

    Switch sound_;
    Switch information_;
    Switch audioDescription_;
    engine::Text* PlayerID_txt = nullptr;
    engine::Text* ScreenSize_txt = nullptr;
    engine::GameObject* PlayerID_game_settings = nullptr;
    engine::GameObject* FixGameDataLL = nullptr;
    engine::GameObject* GameTutorialGO = nullptr;
    engine::GameObject* PlayerIDGO = nullptr;
    engine::GameObject* CenterLLGO = nullptr;
    engine::GameObject* ScreenSizeGO = nullptr;
    engine::GameObject* KeyboardGO = nullptr;
    engine::GameObject* MoreGamesGO = nullptr;
    std::array<engine::Button*, kOtherGames> moreGames_{};
    engine::Button* ScreenSize_button = nullptr;
    engine::Button* BackMain_button = nullptr;
};
