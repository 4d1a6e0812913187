#pragma once
// Placement of a UI object inside its parent's rectangle, as anchors, pivot, position, size and
// scale. Anchors and pivot are fractions of the parent's and the object's own rectangle
// ((0, 0) bottom-left, (1, 1) top-right). A scale of -1 on an axis mirrors the object.
#include "engine/core/math.h"

namespace engine {

struct RectTransform {
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchoredPosition{0.0f, 0.0f};  // pivot relative to the anchor reference point
    Vec2 sizeDelta{100.0f, 100.0f};     // size beyond the span of the anchors
    Vec3 localScale{1.0f, 1.0f, 1.0f};

    // Both anchors at one point of the parent, with a fixed size.
    RectTransform& anchorAt(Vec2 anchor, Vec2 size, Vec2 position = {}) {
        anchorMin = anchorMax = anchor;
        sizeDelta = size;
        anchoredPosition = position;
        return *this;
    }
    // Covers the parent, inset by the given margins.
    RectTransform& stretch(float left = 0, float bottom = 0, float right = 0, float top = 0) {
        anchorMin = {0, 0};
        anchorMax = {1, 1};
        pivot = {0.5f, 0.5f};
        sizeDelta = {-(left + right), -(bottom + top)};
        anchoredPosition = {(left - right) * 0.5f, (bottom - top) * 0.5f};
        return *this;
    }
    // Spans the parent's width at a fixed height, its top edge `fromTop` below the parent's top.
    RectTransform& topBand(float height, float fromTop = 0, float left = 0, float right = 0) {
        anchorMin = {0, 1};
        anchorMax = {1, 1};
        pivot = {0.5f, 1.0f};
        sizeDelta = {-(left + right), height};
        anchoredPosition = {(left - right) * 0.5f, -fromTop};
        return *this;
    }
};

}  // namespace engine
