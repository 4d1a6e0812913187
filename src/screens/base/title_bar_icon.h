#pragma once
// A button on the right of a screen's title bar that shows only an icon (a screen's help, the
// picker's scroll arrow), mirroring the back button: it takes the bar's colour and lights up while
// pressed; its caption is kept for the screen reader only. The icon is the child iconName.
#include <functional>
#include <string>

#include "screens/base/screen_kit.h"

namespace engine {
class Button;
}

engine::Button& titleBarIconButton(ScreenKit& kit, const engine::kit::ScreenFrame& frame, std::string name,
                                   ScreenKit::Key caption, const std::string& sprite, std::function<void()> action,
                                   std::string iconName = "Icon");
