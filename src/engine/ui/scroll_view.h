#pragma once
// Vertical scrolling of a content inside a masked viewport, by wheel and by drag. The builder of
// the view hands both over (`scrolls`); the view then keeps them by their place in its tree, so a
// screen may rename them, and a copy of the view scrolls its own copies. A view nobody handed them
// to scrolls its children named "Viewport/Content". The content is kept pinned by its top edge;
// its offset is how far that top is pushed above the viewport's top, clamped so the content never
// leaves a gap at either end (content shorter than the viewport stays at the top).
#include "engine/core/component.h"
#include "engine/core/event_handlers.h"

namespace engine {

class GameObject;

class ScrollView : public ComponentOf<ScrollView>, public DragHandler, public ScrollHandler {
public:
    float wheelStep = 120.0f;  // canvas units per wheel notch

    // The viewport, a child of this object, and the content, a child of the viewport.
    void scrolls(GameObject& viewport, GameObject& content);
    GameObject* viewport() const;
    GameObject* content() const;

    // 1 at the top, 0 at the bottom (1 when there is nothing to scroll).
    float verticalNormalizedPosition() const;
    void setVerticalNormalizedPosition(float position);
    void scrollToTop() { setVerticalNormalizedPosition(1.0f); }
    void scrollToBottom() { setVerticalNormalizedPosition(0.0f); }
    // Moves the content up by `units` (down for negative), as dragging it up would.
    void scrollBy(float units);

    // How far the content's top is above the viewport's top, and the most it may be.
    float offset() const;
    float maxOffset() const;

    void onCreate() override;
    void onUpdate() override;
    void onDrag(const PointerEvent& e) override;
    void onScroll(float wheelDelta) override;

private:
    // The content with its top pinned and its layout (if any) up to date.
    GameObject* preparedContent() const;
    void setOffset(float offset);

    // Places among the live children; negative until `scrolls` is called.
    int viewportIndex_ = -1;
    int contentIndex_ = -1;
};

}  // namespace engine
