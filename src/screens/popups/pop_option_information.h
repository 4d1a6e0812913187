#pragma once
// The help card: the title, picture and explanation of one option of a menu or of one screen,
// chosen by the caller and option the opener wrote in the handler. From a menu's card, Select
// performs the option on the screen that carries it out; Back (and Escape, which also stops the
// sound) returns to the caller.
#include "screens/base/screen.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

class popOptionInformation : public engine::ComponentOf<popOptionInformation, Screen> {
public:
    using ComponentOf::ComponentOf;

    // Select: performs the option where the caller would have.
    void selectOptionButton();
    // Back: returns to the caller, the sound playing on.
    void goBackButton();
    // The message back at its top.
    void fastScrollUp();

protected:
    void buildLayout(ScreenKit& kit) override;
    void whenShown() override;
    void refresh(const LanguageData& texts) override;
    void onEscape() override;
    void goBack() override { goBackButton(); }

private:
    ScreenId callerScreen() const;
    // The message's height grows with its text, so the scrolled content can hold it whole.
    void fitMessage();

    engine::Text* popTitle = nullptr;
    engine::Text* popMessage = nullptr;
    engine::Image* menuIcon = nullptr;
    engine::Button* select_btn_option_information = nullptr;
    engine::Button* ExitIcon = nullptr;
    engine::GameObject* scrollViewCheck = nullptr;
    float messageWidth_ = 0.0f;
    float viewportHeight_ = 0.0f;
};
