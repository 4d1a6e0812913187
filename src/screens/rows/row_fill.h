#pragma once
// How the fills of the row pairs set a row copy's elements by path: texts, pictures, shown or
// hidden parts, spoken labels, and the line spacing of multi-line texts.
#include <string>
#include <string_view>

#include "screens/base/screen_kit.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace rowfill {

engine::Text& text(engine::GameObject& row, std::string_view path);
void setText(engine::GameObject& row, std::string_view path, std::string shown);
void setPicture(engine::GameObject& row, std::string_view path, std::string sprite);
void setShown(engine::GameObject& row, std::string_view path, bool shown);
// The screen-reader label of the element at path.
void setSpoken(engine::GameObject& row, std::string_view path, std::string label);
// The key's text in the current language, raw (English without a language manager).
std::string keyText(ScreenKit::Key key);
// A label read out: the key's text, " " and the value, through the direction check as a whole.
std::string labelled(ScreenKit::Key key, const std::string& value);
// A text for display in the current language.
std::string shown(const std::string& text);
// The line spacing of a row's multi-line text in the current language (rowLineSpacing).
void setMultiLineSpacing(engine::GameObject& row, std::string_view path);

}  // namespace rowfill
