#pragma once
// The 1080×1920 portrait reference canvas, scaled uniformly into the window and letterboxed.
#include "engine/core/math.h"

namespace engine {

class CanvasScaler {
public:
    static constexpr Vec2 referenceSize{1080.0f, 1920.0f};

    void setWindowSize(Vec2 pixels) { window_ = pixels; }
    Vec2 windowSize() const { return window_; }
    float scale() const {
        if (window_.x <= 0 || window_.y <= 0) return 1.0f;
        float sx = window_.x / referenceSize.x, sy = window_.y / referenceSize.y;
        return sx < sy ? sx : sy;
    }
    // Window pixels covered by the canvas (top-left origin, as windows count pixels).
    Rect viewport() const {
        float s = scale();
        float w = referenceSize.x * s, h = referenceSize.y * s;
        return {(window_.x - w) * 0.5f, (window_.y - h) * 0.5f, w, h};
    }
    // Window pixel (y down) → canvas point (y up).
    Vec2 windowToCanvas(Vec2 px) const {
        Rect v = viewport();
        float s = scale();
        return {(px.x - v.x) / s, referenceSize.y - (px.y - v.y) / s};
    }
    Vec2 canvasToWindow(Vec2 p) const {
        Rect v = viewport();
        float s = scale();
        return {v.x + p.x * s, v.y + (referenceSize.y - p.y) * s};
    }
    // Window movement in pixels → canvas movement.
    Vec2 windowDeltaToCanvas(Vec2 d) const {
        float s = scale();
        return {d.x / s, -d.y / s};
    }

private:
    Vec2 window_ = referenceSize;
};

}  // namespace engine
