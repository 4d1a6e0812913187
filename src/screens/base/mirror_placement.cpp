/*
 * Mirrors anchors, pivot and offset horizontally; vertical placement stays, and a second pass
 * restores the first.
 */
#include "screens/base/mirror_placement.h"

#include "engine/core/game_object.h"

void mirrorPlacement(engine::GameObject& object) {
    engine::RectTransform& r = object.rect();
    // Both old anchors are needed after the first write: a span of 0 to 0.25 becomes 0.75 to 1.
    const engine::Vec2 min = r.anchorMin, max = r.anchorMax;
    r.anchorMin.x = 1.0f - max.x;
    r.anchorMax.x = 1.0f - min.x;
    r.pivot.x = 1.0f - r.pivot.x;
    r.anchoredPosition.x = -r.anchoredPosition.x;
}

void mirrorPlacementsWithin(engine::GameObject& root) {
    for (std::size_t i = 0; i < root.childCount(); ++i) {
        engine::GameObject& child = *root.child(i);
        mirrorPlacement(child);
        mirrorPlacementsWithin(child);
    }
}
