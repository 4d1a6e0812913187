#pragma once
// What the relation groups editor's two menus share: a titled menu of ten options, each passing
// its number, whose captions the menu composes; and the way back to the editor.
#include <array>
#include <functional>
#include <string>

#include "screens/base/screen_kit.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

inline constexpr int kRelationsMenuOptions = 10;

struct RelationsMenu {
    engine::Text* menuTitle = nullptr;
    std::array<engine::Text*, kRelationsMenuOptions> optionText{};  // optionText1 .. optionText10
};

// The frame titled by `title` with Back bound to `back`, and the options "<operation>K" (K = 1 to
// 10) calling `choose(K)`.
RelationsMenu buildRelationsMenu(ScreenKit& kit, engine::GameObject& screen, ScreenKit::Key title,
                                 const std::string& operation, std::function<void()> back,
                                 const std::function<void(int)>& choose);
