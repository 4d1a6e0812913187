#pragma once
// The small steps the news and online row pairs share to build a template's parts in the rows'
// look; the fill's setters are row_fill.h's.
#include <string>
#include <string_view>

#include "engine/core/math.h"
#include "screens/base/screen_kit.h"
#include "screens/rows/row_fill.h"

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
using rowfill::keyText;
using rowfill::labelled;
using rowfill::setPicture;
using rowfill::setShown;
using rowfill::setText;
using rowfill::shown;
using rowfill::text;
inline void speak(engine::GameObject& row, std::string_view path, std::string label) {
    rowfill::setSpoken(row, path, std::move(label));
}

}  // namespace rowsteps
