#pragma once
// What the lists of things to buy share: the column headings over their rows, and the look of a
// row's Buy button, green while it can be pressed and red, ignoring presses, while it can't.
#include <span>

#include "screens/base/screen_kit.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

namespace gamerows {

struct ColumnHeading {
    const char* name;
    ScreenKit::Key key;
    float left, width;
};
// Each heading a small muted text in its cell across the band's height.
void columnHeadings(ScreenKit& kit, engine::GameObject& band, std::span<const ColumnHeading> columns, float height);

void tintBuyButton(engine::Button& button, bool usable);

}  // namespace gamerows
