#pragma once
// The look the common pop-ups share, over the kit's pop-up: a panel of the height asked for, a
// message that wraps and shrinks to stay inside the panel, and one Close button in the button row
// ("ExitIcon", its caption object named as the pop-up names it, spoken as _BACK).
#include <functional>
#include <string>

#include "screens/base/screen_kit.h"

namespace engine {
class Button;
}

struct MessagePopup {
    ScreenKit::Popup popup;
    engine::Button& close;
};

struct MessagePopupLook {
    std::string messageName;
    std::string closeLabelName;
    float panelHeight;
};

MessagePopup messagePopup(ScreenKit& kit, engine::GameObject& parent, ScreenKit::Key title,
                          const MessagePopupLook& look, std::function<void()> close);
