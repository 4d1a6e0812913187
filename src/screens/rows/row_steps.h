#pragma once
// The small steps the row pairs share: building a template's parts in the rows' look, and the
// fill's ways of setting an element by path (text, picture, shown or hidden, spoken label).
#include <string>
#include <string_view>

#include "engine/core/math.h"
#include "screens/base/screen_kit.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace rowsteps {

// --- the template ------------------------------------------------------------------------------
// A hidden row across its list's width, `height` tall, with its background.
engine::GameObject& root(engine::GameObject& parent, std::string name, float height);
// A plain group placed in its parent: anchors `min`..`max` of the parent, inset by `inset`.
engine::GameObject& group(engine::GameObject& parent, std::string name, engine::Vec2 min, engine::Vec2 max,
                          float inset = 0.0f);
// A portrait or icon keeping its aspect, filling its parent's part given as in group().
engine::Image& picture(engine::GameObject& parent, std::string name, engine::Vec2 min, engine::Vec2 max,
                       float inset = 0.0f);
// The same picture, also a tap area.
engine::Button& tappablePicture(engine::GameObject& parent, std::string name, engine::Vec2 min, engine::Vec2 max,
                                float inset = 0.0f);
// A sentence that wraps inside its part of the parent (given as in group()), shrinking to fit.
engine::Text& sentence(engine::GameObject& parent, std::string name, int size, engine::Vec2 min = {0.0f, 0.0f},
                       engine::Vec2 max = {1.0f, 1.0f}, float inset = 0.0f);
// A one-line text that shrinks to fit its part of the parent.
engine::Text& line(engine::GameObject& parent, std::string name, int size, engine::Vec2 min = {0.0f, 0.0f},
                   engine::Vec2 max = {1.0f, 1.0f}, float inset = 0.0f);
// A box placed as in group() holding one line of text as its child 0 (rows reach such texts as
// "<box>/0").
engine::Text& boxedLine(engine::GameObject& parent, std::string name, int size, engine::Vec2 min, engine::Vec2 max);
// A transparent tap area covering its parent's part given as in group().
engine::Button& tapArea(engine::GameObject& parent, std::string name, engine::Vec2 min, engine::Vec2 max);

// --- the fill ----------------------------------------------------------------------------------
engine::Text& text(engine::GameObject& row, std::string_view path);
void setText(engine::GameObject& row, std::string_view path, std::string shown);
void setPicture(engine::GameObject& row, std::string_view path, std::string sprite);
void setShown(engine::GameObject& row, std::string_view path, bool shown);
// The screen-reader label of the element at path.
void speak(engine::GameObject& row, std::string_view path, std::string label);
// The key's text in the current language, raw.
std::string keyText(ScreenKit::Key key);
// A label read out: the key's text, " " and the value, through the direction check as a whole.
std::string labelled(ScreenKit::Key key, const std::string& value);
// A text for display in the current language.
std::string shown(const std::string& text);

}  // namespace rowsteps
