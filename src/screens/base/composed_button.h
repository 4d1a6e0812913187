#pragma once
// A themed button whose caption the screen composes in its refresh from several texts, where the
// kit's buttons take one key. Its caption takes the language's font and direction like every
// kit text, and it has a spoken label for the screen to set.
#include <functional>
#include <string>

namespace engine {
class Button;
class GameObject;
namespace kit {
struct MenuList;
}
}  // namespace engine

engine::Button& composedButton(engine::GameObject& parent, std::string name, std::function<void()> action);
engine::Button& composedButton(engine::GameObject& parent, std::string name, std::function<void(int)> action,
                               int argument);
// A full-width row of a menu list, with the argument its action is given.
engine::Button& composedMenuItem(const engine::kit::MenuList& menu, std::string name, std::function<void(int)> action,
                                 int argument);
