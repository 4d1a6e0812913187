#pragma once
// The look of a new-game setup page: a scrolled form of rows above a band holding the start
// button. Each row is a panel-wide button (a caption on the left, the chosen value, an arrow) that
// opens its menu; a row without an action only shows its value. Right-to-left languages read the
// rows from the right, so the form mirrors them.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "screens/base/screen_kit.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

// Places a part of a row between the anchors, left and right in from their edges.
void placeInRow(engine::GameObject& part, engine::Vec2 anchorMin, engine::Vec2 anchorMax, float left, float right);

struct SetupFormRow {
    engine::GameObject* row = nullptr;
    engine::Text* caption = nullptr;  // null for a row whose value says it all
    engine::Text* value = nullptr;
};

class SetupForm {
public:
    // The form "Form" in the body above the start band, its rows in the scrolled content
    // `scrollName`.
    void build(engine::GameObject& body, const std::string& scrollName);
    engine::GameObject& content() const { return *content_; }

    // A row named rowName whose button (named after its operation) runs action; with no action the
    // row is a plain panel. The value's text control is named valueName.
    SetupFormRow row(ScreenKit& kit, engine::GameObject& parent, const std::string& rowName,
                     const std::string& operation, ScreenKit::Key caption, const std::string& valueName,
                     std::function<void()> action);
    // A muted line under the title.
    engine::Text& subtitle(ScreenKit& kit, const std::string& name, ScreenKit::Key key);
    // The start button across the band at the bottom of the body; its caption is named
    // captionName.
    engine::Button& startButton(ScreenKit& kit, engine::GameObject& body, const std::string& name,
                                const std::string& captionName, ScreenKit::Key caption, std::function<void()> action);

    // Sets a row's value, already prepared for display, and while the screen reader is on its
    // spoken label: the caption, then the value.
    static void setValue(const SetupFormRow& row, const std::string& shownValue, bool speak);

    // Puts the rows' parts on the side the language reads from.
    void readFrom(bool leftToRight);
    // Back to the top of the form.
    void scrollToTop();

private:
    engine::GameObject* content_ = nullptr;
    std::vector<engine::GameObject*> faces_;
    bool mirrored_ = false;
};
