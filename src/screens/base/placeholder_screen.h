#pragma once
// A screen a later part of the game builds. It is created hidden and registered like any other;
// its refresh only clears its flag and counts the showing; it says it is not built yet; Back and
// Escape lead to the table's parent. Placeholders that other screens write fields on derive from
// PlaceholderBase and carry those fields.
#include <vector>

#include "screens/base/screen.h"

namespace engine {
class Text;
}

class PlaceholderBase : public Screen {
public:
    using Screen::Screen;

    static constexpr const char* kNotBuiltYet = "This part of the game is not built yet.";

    // An option another screen asks it to perform once shown (a help card's Select); it only
    // records it, in order, until the screen is built.
    void performOption(int option) { performedOptions_.push_back(option); }
    const std::vector<int>& performedOptions() const { return performedOptions_; }

protected:
    void buildLayout(ScreenKit& kit) override;

private:
    std::vector<int> performedOptions_;
};

class PlaceholderScreen : public engine::ComponentOf<PlaceholderScreen, PlaceholderBase> {
public:
    using ComponentOf::ComponentOf;
};
