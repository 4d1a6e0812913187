/*
 * Builds the parts of row templates on top of one another: group() creates and places an object,
 * picture() and line() add a component to it, and the remaining parts extend those two or group()
 * itself. Each call appends a child to its parent, so the order of calls in a template decides the
 * paths its fill must use. Colours and the smallest text size come from the theme at the time of
 * building.
 */
#include "screens/rows/row_steps.h"

#include "engine/core/game_object.h"
#include "engine/core/graphic.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/theme.h"
#include "screens/base/screen_kit.h"
#include "screens/rows/row_pair.h"
#include "text/language.h"

namespace rowsteps {
namespace {

// The anchors stretch the object over its part of the parent, and sizeDelta then takes the inset
// off both sides: an inset of 4 gives -8 in width and height, shared evenly because the pivot is
// the centre and the offset is zero.
void place(engine::GameObject& o, engine::Vec2 min, engine::Vec2 max, float inset) {
    engine::RectTransform& r = o.rect();
    r.anchorMin = min;
    r.anchorMax = max;
    r.pivot = {0.5f, 0.5f};
    r.sizeDelta = {-2 * inset, -2 * inset};
    r.anchoredPosition = {0.0f, 0.0f};
}

}  // namespace

engine::GameObject& root(engine::GameObject& parent, std::string name, float height) {
    const engine::Theme& th = engine::theme();
    engine::GameObject& row = parent.createChild(std::move(name));
    row.rect().topBand(height);
    row.addComponent<engine::Image>().color = th.listRowEven;
    row.setActive(false);
    return row;
}

engine::GameObject& group(engine::GameObject& parent, std::string name, engine::Vec2 min, engine::Vec2 max,
                          float inset) {
    engine::GameObject& o = parent.createChild(std::move(name));
    place(o, min, max, inset);
    return o;
}

engine::Image& picture(engine::GameObject& parent, std::string name, engine::Vec2 min, engine::Vec2 max, float inset) {
    engine::GameObject& o = group(parent, std::move(name), min, max, inset);
    engine::Image& image = o.addComponent<engine::Image>();
    image.preserveAspect = true;
    return image;
}

engine::Button& tappablePicture(engine::GameObject& parent, std::string name, engine::Vec2 min, engine::Vec2 max,
                                float inset) {
    engine::Image& image = picture(parent, std::move(name), min, max, inset);
    // The button goes on the picture's own object, so one path reaches both the Image and the
    // Button.
    return image.gameObject().addComponent<engine::Button>();
}

engine::Text& sentence(engine::GameObject& parent, std::string name, int size, engine::Vec2 min, engine::Vec2 max,
                       float inset) {
    engine::Text& t = line(parent, std::move(name), size, min, max, inset);
    // Set after line(), which turns wrapping off; its shrinking between smallestReadable and size
    // stays on.
    t.wrap = true;
    return t;
}

engine::Text& line(engine::GameObject& parent, std::string name, int size, engine::Vec2 min, engine::Vec2 max,
                   float inset) {
    engine::GameObject& o = group(parent, std::move(name), min, max, inset);
    engine::Text& t = o.addComponent<engine::Text>();
    t.color = engine::theme().text;
    t.fontSize = size;
    t.maxSize = size;
    t.minSize = engine::theme().smallestReadable;
    t.autoSize = true;
    t.wrap = false;
    t.alignment = engine::TextAlignment::MiddleLeft;
    // The language's font and direction: a right-to-left language reads the line from the right.
    return ScreenKit::localized(t);
}

engine::Text& boxedLine(engine::GameObject& parent, std::string name, int size, engine::Vec2 min, engine::Vec2 max) {
    // The name is copied for the box here and moved only in the next step. The inset of 4 belongs
    // to the box, and the text fills what is left.
    engine::GameObject& box = group(parent, name + "Box", min, max, 4.0f);
    return line(box, std::move(name), size);
}

engine::Button& tapArea(engine::GameObject& parent, std::string name, engine::Vec2 min, engine::Vec2 max) {
    engine::GameObject& o = group(parent, std::move(name), min, max);
    o.addComponent<engine::Image>().color = engine::Color::clear();
    // The button tints its graphic: the area stays clear, a press only lightens what is under it.
    engine::Button& button = o.addComponent<engine::Button>();
    // The disabled colour is cleared as well, so an area that can't be pressed shows no tint.
    button.normalColor = button.disabledColor = engine::Color::clear();
    button.pressedColor = engine::Color{1.0f, 1.0f, 1.0f, 0.15f};
    return button;
}

}  // namespace rowsteps
