#pragma once
// What the rows of the game screens share: the pieces their templates are built from, in the
// theme's look, and the setters their fills use on a copy's elements by path.
#include <string>
#include <string_view>

#include "screens/base/screen_kit.h"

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
// A key's text in the current language, raw.
std::string keyText(ScreenKit::Key key);
// A screen-reader label: the key's text, " " and the shown value, through the direction check.
std::string spokenLabel(ScreenKit::Key key, const std::string& value);
void setText(engine::GameObject& row, std::string_view path, std::string text);
void setPicture(engine::GameObject& row, std::string_view path, std::string sprite);
void setSpoken(engine::GameObject& row, std::string_view path, std::string label);
// The spacing of a row's multi-line text. Right-to-left texts are shaped here line by line and
// keep their line order, so they need no reversed (-1) spacing: every language gets 1, as the
// turn-entry pop-up's message does.
void setMultiLineSpacing(engine::GameObject& row, std::string_view path);

}  // namespace gamerows
