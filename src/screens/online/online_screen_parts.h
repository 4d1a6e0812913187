#pragma once
// Layout pieces the online profile screens share: two buttons side by side across a band, under
// the title or along the bottom of the body.
#include <functional>
#include <string>

#include "screens/base/screen_kit.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

namespace onlineparts {

struct ButtonSpec {
    std::string name;
    ScreenKit::Key caption;
    std::function<void()> action;
};

struct ButtonPair {
    engine::GameObject& band;
    engine::Button& first;   // on the leading side
    engine::Button& second;  // on the trailing side
};

// A band of the button height, `fromTop` below the parent's top.
ButtonPair buttonPair(ScreenKit& kit, engine::GameObject& parent, std::string name, float fromTop, ButtonSpec first,
                      ButtonSpec second);
// The same band along the parent's bottom.
ButtonPair bottomButtonPair(ScreenKit& kit, engine::GameObject& parent, std::string name, ButtonSpec first,
                            ButtonSpec second);
// Puts the pair's buttons in the reading order of the language: the first one leads.
void placeButtonPair(engine::GameObject& first, engine::GameObject& second, bool rightToLeft);

}  // namespace onlineparts
