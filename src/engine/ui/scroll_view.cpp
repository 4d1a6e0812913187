#include "engine/ui/scroll_view.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/ui/vertical_layout.h"

namespace engine {

GameObject* ScrollView::viewport() const { return gameObject().find("Viewport"); }

GameObject* ScrollView::content() const { return gameObject().find("Viewport/Content"); }

GameObject* ScrollView::preparedContent() const {
    GameObject* c = content();
    if (!c) return nullptr;
    RectTransform& r = c->rect();
    r.anchorMin.y = r.anchorMax.y = 1.0f;
    r.pivot.y = 1.0f;
    if (auto* layout = c->getComponent<VerticalLayout>()) layout->apply();
    return c;
}

float ScrollView::maxOffset() const {
    GameObject* c = preparedContent();
    GameObject* v = viewport();
    if (!c || !v) return 0.0f;
    return std::max(0.0f, c->localRect().height - v->localRect().height);
}

float ScrollView::offset() const {
    GameObject* c = preparedContent();
    return c ? c->rect().anchoredPosition.y : 0.0f;
}

void ScrollView::setOffset(float offset) {
    float limit = maxOffset();
    if (GameObject* c = content()) c->rect().anchoredPosition.y = std::clamp(offset, 0.0f, limit);
}

float ScrollView::verticalNormalizedPosition() const {
    float limit = maxOffset();
    return limit > 0.0f ? 1.0f - std::clamp(offset(), 0.0f, limit) / limit : 1.0f;
}

void ScrollView::setVerticalNormalizedPosition(float position) {
    setOffset((1.0f - std::clamp(position, 0.0f, 1.0f)) * maxOffset());
}

void ScrollView::scrollBy(float units) { setOffset(offset() + units); }

void ScrollView::onCreate() { preparedContent(); }

// Rows added or removed may leave the content past its new end.
void ScrollView::onUpdate() { setOffset(offset()); }

void ScrollView::onDrag(const PointerEvent& e) { scrollBy(e.delta.y); }

// The wheel turned away from the player scrolls towards the top.
void ScrollView::onScroll(float wheelDelta) { scrollBy(-wheelDelta * wheelStep); }

}  // namespace engine
