/*
 * Zooms and pans the first child by writing its localScale and anchoredPosition. Keys and wheel
 * are polled each frame in onUpdate, while panning and pinching run from onDrag. DragHandler holds
 * the pan limits, which depend on the current scale and the map size.
 */
#include "map/control_map.h"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "map/map_area.h"

engine::RectTransform* ControlMap::container() {
    // Looked up on first need and then cached, so the child must outlive this component. It stays
    // null while the map has no child.
    if (!container_ && gameObject().childCount() > 0) container_ = &gameObject().child(0)->rect();
    return container_;
}

engine::Vec2 ControlMap::mapSize() const {
    auto* map = gameObject().getComponent<MapArea>();
    return map ? map->mapSize : MapArea{}.mapSize;
}

// Uses container_ unchecked: callers must have had a non-null container() first.
void ControlMap::setZoom(float scale) { container_->localScale = {scale, scale, 0.0f}; }

void ControlMap::onStart() { container(); }

void ControlMap::onUpdate() { HandleZoom(); }

void ControlMap::onDrag(const engine::PointerEvent& e) {
    DragHandler(e.delta);
    HandleTouchZoom();
}

void ControlMap::HandleZoom() {
    if (!container()) return;
    const engine::Input& input = engine().input();
    float dt = engine().time().deltaTime();
    float wheel = input.wheel();
    float x = container_->localScale.x;
    // Only the wheel's sign counts, not its size. At 0.75 per second, going from 1 to 3 takes
    // about 2.7 seconds.
    if (x < MaxZoom && (input.getKey(engine::Key::KeypadPlus) || wheel > 0)) setZoom(x + ZoomChangeAmount * dt);
    x = container_->localScale.x;
    if (x > 1) {
        if (input.getKey(engine::Key::KeypadMinus) || wheel < 0) {
            DragHandler({0, 0});
            setZoom(x - ZoomChangeAmount * dt);
        }
    } else {
        // Also brings back a scale that a pinch left below 1.
        setZoom(1);
    }
}

void ControlMap::DragHandler(engine::Vec2 eventData) {
    if (!container()) return;
    engine::Vec2 size = mapSize();
    engine::Vec3 s = container_->localScale;
    // Half of what the scaled content has beyond the map: a width of 1000 at scale 2 may shift 500
    // either way, and at scale 1 nothing moves.
    float lx = (s.x - 1) * size.x * 0.5f, ly = (s.y - 1) * size.y * 0.5f;
    auto clampTo = [](float v, float limit) { return v < -limit ? -limit : (v > limit ? limit : v); };
    engine::Vec2 p = container_->anchoredPosition;
    container_->anchoredPosition = {clampTo(p.x + eventData.x, lx), clampTo(p.y - eventData.y, ly)};
}

void ControlMap::HandleTouchZoom() {
    const auto& touches = engine().input().touches();
    if (touches.size() != 2 || !container()) return;
    engine::Vec2 c0 = touches[0].position, c1 = touches[1].position;
    engine::Vec2 p0 = c0 - touches[0].delta, p1 = c1 - touches[1].delta;
    auto distance = [](engine::Vec2 a, engine::Vec2 b) { return std::hypot(a.x - b.x, a.y - b.y); };
    // Negative when the fingers spread, hence the subtraction below. Going from 200 to 300 apart
    // in a frame of 1/60 second gives -100 * 0.09 / 60 = -0.15, so the scale grows by 0.15.
    float change = (distance(p0, p1) - distance(c0, c1)) * (engine().time().deltaTime() * touchSensitivity);
    float x = container_->localScale.x;
    if (x > 1) DragHandler({0, 0});
    // Spreading stops where the keys and the wheel stop; too small a scale is mended next frame.
    setZoom(std::min(x - change, MaxZoom));
}
