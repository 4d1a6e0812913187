#pragma once
// The result of the diplomatic action just taken: who acted on whom, what was done and how it
// turned out, with the action's animation and sound. From it the player acts again on the same
// country, returns to the diplomacy list or goes to the in-game menu; each of these clears the
// action's values. Escape shows the in-game menu and keeps them.
#include "screens/base/screen.h"

class GifDataContainer;
class GifPlayer;
namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

class showGameDiplomacyResults : public engine::ComponentOf<showGameDiplomacyResults, Screen> {
public:
    // Its static is run state: a new scene starts without it.
    showGameDiplomacyResults(ScreenContext& context, ScreenId id) : ComponentOf(context, id) { newAction = false; }

    static constexpr ScreenId kId = ScreenId::showGameDiplomacyResults;
    // What the action routine hands over (`open<showGameDiplomacyResults>({.newResult = true})`).
    struct Args {
        bool newResult = false;  // raises newAction: the result left in the handler is shown
    };
    static void receive(ScreenContext& context, const Args& args);

    // Raised by the action routine: a new result waits, and the screen refreshes once more on its
    // next frame.
    static inline bool newAction = false;

    void loadGifPath();
    void fastScrollUp();

    // --- buttons -------------------------------------------------------------------------------
    void showGameMenu();
    // Acts again on the country just acted on.
    void loadDiplomacyOptions();
    void loadDiplomacyScreen();

    // --- the clearing routines of the buttons ----------------------------------------------------
    void resetParameters();
    void resetPartForNewAction();
    void resetParametersReloadDiplomacy();

protected:
    void buildLayout(ScreenKit& kit) override;
    void whenShown() override;
    void refresh(const LanguageData& texts) override;
    void firstShowing() override;
    void everyFrame() override;
    void onEscape() override;
    void goBack() override { showGameMenu(); }

private:
    // What every clearing routine does first.
    void leaveResult();

    engine::Text* title = nullptr;
    engine::Text* contactText = nullptr;
    engine::Image* menuIcon = nullptr;
    engine::Image* img_senderID = nullptr;
    engine::Text* txt_senderID = nullptr;
    engine::Image* img_targetID = nullptr;
    engine::Text* txt_targetID = nullptr;
    engine::GameObject* ShowCountry = nullptr;
    engine::Text* ShowCountry_txt = nullptr;
    engine::Image* ShowCountry_icon = nullptr;
    engine::GameObject* imageViewTop = nullptr;
    engine::GameObject* goBackDiplomacy = nullptr;
    engine::GameObject* scrollContent = nullptr;
    GifPlayer* gifPlayer = nullptr;
    GifDataContainer* gifDataContainer = nullptr;
};
