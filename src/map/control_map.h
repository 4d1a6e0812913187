#pragma once
// Zoom and pan of the map's content ("Panel", the map object's first child): keypad +/- and the
// mouse wheel zoom between 1 and MaxZoom, a two-finger pinch zooms, a drag pans. The content's
// edges never come inside the map.
#include "engine/core/component.h"
#include "engine/core/event_handlers.h"
#include "engine/core/math.h"

namespace engine {
struct RectTransform;
}

class ControlMap : public engine::ComponentOf<ControlMap>,
                   public engine::DragHandler,
                   public engine::PointerDownHandler {
public:
    float MaxZoom = 3.0f;
    float ZoomChangeAmount = 0.75f;
    float touchSensitivity = 0.09f;

    void HandleZoom();
    // Pans by a pointer movement (screen units), clamped to the zoomed content's limits.
    void DragHandler(engine::Vec2 eventData);
    void HandleTouchZoom();

    void onStart() override;
    void onUpdate() override;
    void onDrag(const engine::PointerEvent& e) override;
    void onPointerDown(const engine::PointerEvent&) override {}

private:
    engine::RectTransform* container();
    void setZoom(float scale);
    engine::Vec2 mapSize() const;

    engine::RectTransform* container_ = nullptr;
};
