#pragma once
// The column of large entry buttons of the start screen and the single-player entry.
#include <functional>
#include <string>

#include "screens/base/screen_kit.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

// A column across the middle of parent, its top fromTop below parent's top, stacking its shown
// entries from the top down.
engine::GameObject& entryColumn(engine::GameObject& parent, float fromTop);

// A large entry button of the column. Its caption object is named captionName (the text control
// the screen refreshes) when one is given.
engine::Button& entryButton(ScreenKit& kit, engine::GameObject& column, std::string name, std::string captionName,
                            ScreenKit::Key caption, std::function<void()> action);

// An entry button inside its own holder object (shown and hidden as one), as for the
// instructions and exit buttons.
engine::Button& heldEntryButton(ScreenKit& kit, engine::GameObject& column, std::string holderName, std::string name,
                                ScreenKit::Key caption, std::function<void()> action);
