#pragma once
// The look of a pop-up that asks a question over a plain background: the message, No on the
// left and Yes on the right of the button row, and the close icon ("ExitIcon", speaks _BACK) in
// the panel's upper corner.
#include <functional>
#include <string>

#include "screens/base/screen_kit.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

struct QuestionPopup {
    ScreenKit::Popup popup;
    engine::Button& no;
    engine::Button& yes;
};

struct QuestionAnswer {
    std::string name;
    ScreenKit::Key caption;
    std::function<void()> action;
};

// The game's background over the whole screen, for a dialog shown without the screen it was
// opened from.
void dialogBackground(engine::GameObject& screen);
// The exit icon "ExitIcon" in the upper right corner of a panel, spoken as _BACK.
engine::GameObject& exitIcon(ScreenKit& kit, engine::GameObject& panel, std::function<void()> action);

QuestionPopup questionPopup(ScreenKit& kit, engine::GameObject& screen, ScreenKit::Key title, ScreenKit::Key message,
                            QuestionAnswer no, QuestionAnswer yes, std::function<void()> close);
