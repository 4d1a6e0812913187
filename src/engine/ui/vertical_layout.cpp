#include "engine/ui/vertical_layout.h"

#include "engine/core/game_object.h"

namespace engine {

namespace {
// Assigns only when different, so a layout that is already in place reports no change.
bool assign(float& field, float value) {
    if (field == value) return false;
    field = value;
    return true;
}
}  // namespace

bool VerticalLayout::apply() {
    GameObject& self = gameObject();
    bool moved = false;
    float y = paddingTop;
    int placed = 0;
    for (std::size_t i = 0; i < self.childCount(); ++i) {
        GameObject& child = *self.child(i);
        if (!child.activeSelf()) continue;
        if (placed++ > 0) y += spacing;
        RectTransform& r = child.rect();
        float h = r.sizeDelta.y;
        // Top edge at y below our top, left edge at paddingLeft, whatever the child's pivot.
        moved |= assign(r.anchorMin.x, 0.0f);
        moved |= assign(r.anchorMin.y, 1.0f);
        moved |= assign(r.anchorMax.x, 1.0f);
        moved |= assign(r.anchorMax.y, 1.0f);
        moved |= assign(r.sizeDelta.x, -(paddingLeft + paddingRight));
        moved |= assign(r.anchoredPosition.x, paddingLeft - r.pivot.x * (paddingLeft + paddingRight));
        moved |= assign(r.anchoredPosition.y, -y - (1.0f - r.pivot.y) * h);
        y += h;
    }
    contentHeight_ = y + paddingBottom;

    RectTransform& own = rect();
    float anchoredSpan = 0.0f;
    if (const GameObject* parent = self.parent())
        anchoredSpan = parent->localRect().height * (own.anchorMax.y - own.anchorMin.y);
    moved |= assign(own.sizeDelta.y, contentHeight_ - anchoredSpan);
    return moved;
}

}  // namespace engine
