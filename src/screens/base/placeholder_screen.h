#pragma once
// A screen a later part of the game builds. It is created hidden and registered like any other;
// its refresh only clears its flag and counts the showing; it says it is not built yet; Back and
// Escape lead to the table's parent. Placeholders that other screens write fields on derive from
// PlaceholderBase and carry those fields.
#include "screens/base/screen.h"

namespace engine {
class Text;
}

class PlaceholderBase : public Screen {
public:
    using Screen::Screen;

    static constexpr const char* kNotBuiltYet = "This part of the game is not built yet.";

protected:
    void buildLayout(ScreenKit& kit) override;
};

class PlaceholderScreen : public engine::ComponentOf<PlaceholderScreen, PlaceholderBase> {
public:
    using ComponentOf::ComponentOf;
};
