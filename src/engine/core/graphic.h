#pragma once
// Base of every control that draws: Text, Image, RawImage, MeshGraphic. A graphic with
// raycastTarget set takes pointer hits inside its rectangle.
#include <string>
#include <utility>
#include "engine/core/component.h"

#include "engine/core/math.h"

namespace engine {

class Graphic : public Component {
public:
    Color color = Color::white();
    bool raycastTarget = true;

    // Canvas point inside the graphic's hit area (its rectangle by default).
    virtual bool hitTest(Vec2 canvasPoint) const;

protected:
    Graphic() = default;
    Graphic(const Graphic&) = default;
};

// Clips the drawing and the hit testing of its object's subtree to the object's rectangle (the
// shape of the image on the same object). The image itself is drawn unless showMaskGraphic is off.
class Mask : public ComponentOf<Mask> {
public:
    bool showMaskGraphic = true;
};

// What a screen reader says for a control; any object may carry one.
class ScreenReaderLabel : public ComponentOf<ScreenReaderLabel> {
public:
    ScreenReaderLabel() = default;
    explicit ScreenReaderLabel(std::string text) : text(std::move(text)) {}
    std::string text;
};

}  // namespace engine
