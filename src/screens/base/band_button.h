#pragma once
// A button across its parent in a band of its own `top` below the parent's top, its caption
// (named as the screen names it) bound to a key, wrapping and shrinking to stay in the band.
#include <functional>
#include <string>

#include "screens/base/screen_kit.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

engine::Button& bandButton(ScreenKit& kit, engine::GameObject& parent, float top, float height, std::string name,
                           std::string captionName, ScreenKit::Key caption, std::function<void()> action);
