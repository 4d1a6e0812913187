#pragma once
// Stacks the active children of its object from the top down, each stretched across the width
// (less the side padding) at the height of its own sizeDelta.y, and sets the object's own height
// to fit them. Lays out again on layout(), and each frame in which a child changed.
#include "engine/core/component.h"

namespace engine {

class VerticalLayout : public ComponentOf<VerticalLayout> {
public:
    float paddingTop = 0.0f;
    float paddingBottom = 0.0f;
    float paddingLeft = 0.0f;
    float paddingRight = 0.0f;
    float spacing = 0.0f;

    void layout() { apply(); }
    // Lays out only what is out of place; returns whether anything moved.
    bool apply();
    // Height of the laid-out children with padding and spacing.
    float contentHeight() const { return contentHeight_; }

    void onEnable() override { apply(); }
    void onUpdate() override { apply(); }

private:
    float contentHeight_ = 0.0f;
};

}  // namespace engine
