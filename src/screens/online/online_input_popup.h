#pragma once
// The look of the online pop-ups that ask for one typed value (a world's password, a world or
// player number): the title, a message above the input, the hint inside it while empty, and
// Close and the confirm button along the bottom, Close first in the reading order.
#include <functional>
#include <string>

#include "screens/base/screen_kit.h"

namespace engine {
class Button;
class GameObject;
class InputField;
}  // namespace engine

struct OnlineInputPopupLook {
    ScreenKit::Key title;
    ScreenKit::Key message;
    ScreenKit::Key hint;
    ScreenKit::Key confirm;
    std::string inputName;
    // Typed characters show as '*'.
    bool masked = false;
    // Only an optional sign and digits are taken.
    bool number = false;
};

struct OnlineInputPopup {
    engine::InputField& input;
    engine::GameObject& close;
    engine::GameObject& confirm;
};

OnlineInputPopup onlineInputPopup(ScreenKit& kit, engine::GameObject& parent, const OnlineInputPopupLook& look,
                                  std::function<void()> close, std::function<void()> confirm);

// Puts Close and the confirm button in the language's reading order.
void placeOnlineInputButtons(const OnlineInputPopup& popup, bool rightToLeft);
