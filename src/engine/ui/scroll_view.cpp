/*
 * Turns wheel, drag and normalized positions into one number, the content's anchoredPosition.y,
 * which is the scroll state itself. Input goes through scrollBy to setOffset, which clamps it to
 * maxOffset. Reading the limit or the offset first pins and lays out the content again, so both
 * follow the current rows.
 */
#include "engine/ui/scroll_view.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/ui/vertical_layout.h"

namespace engine {

void ScrollView::scrolls(GameObject& viewport, GameObject& content) {
    // An index is kept instead of a pointer. A viewport that is not a direct child gives -1, which
    // sends the getters to the lookup by name.
    viewportIndex_ = viewport.parent() == &gameObject() ? viewport.siblingIndex() : -1;
    contentIndex_ = viewportIndex_ >= 0 && content.parent() == &viewport ? content.siblingIndex() : -1;
    preparedContent();
}

GameObject* ScrollView::viewport() const {
    if (viewportIndex_ < 0) return gameObject().find("Viewport");
    return gameObject().child(static_cast<std::size_t>(viewportIndex_));
}

GameObject* ScrollView::content() const {
    if (contentIndex_ < 0) return gameObject().find("Viewport/Content");
    GameObject* v = viewport();
    return v ? v->child(static_cast<std::size_t>(contentIndex_)) : nullptr;
}

GameObject* ScrollView::preparedContent() const {
    GameObject* c = content();
    if (!c) return nullptr;
    RectTransform& r = c->rect();
    // With anchors and pivot at the top, anchoredPosition.y is the offset and added rows grow
    // downwards. This comes before apply(), which sizes the content by its anchors.
    r.anchorMin.y = r.anchorMax.y = 1.0f;
    r.pivot.y = 1.0f;
    if (auto* layout = c->getComponent<VerticalLayout>()) layout->apply();
    return c;
}

float ScrollView::maxOffset() const {
    GameObject* c = preparedContent();
    GameObject* v = viewport();
    if (!c || !v) return 0.0f;
    // Content 1500 high in a viewport of 1000 can move 500; content of 600 gives 0.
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
    // With a limit of 500, offset 125 gives 1 - 125 / 500 = 0.75.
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
