#pragma once
// What the rows of the game screens share: the pieces their templates are built from, in the
// theme's look, and the setters their fills use on a copy's elements by path.
#include <string>
#include <string_view>

#include "screens/base/screen_kit.h"
#include "screens/rows/row_fill.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace gamerows {

// The width a row of a list has inside its list's padding on the 1080-wide canvas.
inline constexpr float kRowWidth = 1016.0f;

// --- building ------------------------------------------------------------------------------------
// A row root across its parent at a fixed height, with the row background; the caller hides it
// once built.
engine::GameObject& rowRoot(engine::GameObject& parent, std::string name, float height);
// A plain element covering its parent (a group of a row).
engine::GameObject& group(engine::GameObject& parent, std::string name);
// An element of a fixed size whose top-left corner is `left`, `top` inside its parent's top-left.
engine::GameObject& placed(engine::GameObject& parent, std::string name, float left, float top, float width,
                           float height);
engine::Image& picture(ScreenKit& kit, engine::GameObject& parent, std::string name, std::string sprite, float left,
                       float top, float side);
// A text that shrinks to fit its box (one line unless `lines` is above 1).
engine::Text& text(ScreenKit& kit, engine::GameObject& parent, std::string name, float left, float top, float width,
                   float height, int lines = 1);
// The three-column row of a country's lists: the portrait over the name (children 0/0/0 and
// 0/0/1), a separated text (1/0/1) and an icon (2/0).
struct CountryTextIconRow {
    engine::GameObject& root;
    engine::Image& portrait;
    engine::Text& name;
    engine::Text& text;
    engine::Image& icon;
};
CountryTextIconRow countryTextIconRow(ScreenKit& kit, engine::GameObject& parent, std::string rowName,
                                      std::string textName, std::string iconName, std::string iconSprite);
// Makes an element a tap area: its graphic takes the hits, the screen binds the action.
void tapArea(engine::GameObject& element);

// --- filling ---------------------------------------------------------------------------------------
using rowfill::keyText;
using rowfill::setMultiLineSpacing;
using rowfill::setPicture;
using rowfill::setSpoken;
using rowfill::setText;
inline std::string spokenLabel(ScreenKit::Key key, const std::string& value) { return rowfill::labelled(key, value); }

}  // namespace gamerows
