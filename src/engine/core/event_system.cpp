/*
 * Turns a frame's input events into calls on the handler interfaces of components. A press fixes
 * the objects that will take its click and its drag; later moves and the release go by these
 * stored targets, not by what lies under the pointer then. Text and keys go to the focused
 * component. The stored pointers don't own their objects, so forget() has to run before a subtree
 * is freed.
 */
#include "engine/core/event_system.h"

#include <variant>

#include "engine/core/draw_list.h"
#include "engine/core/event_handlers.h"
#include "engine/core/game_object.h"
#include "engine/core/graphic.h"
#include "engine/core/overloaded.h"
#include "engine/core/scene.h"

namespace engine {

namespace {

// The nearest object, from `o` up, with a live component implementing H.
template <class H>
H* handlerFor(GameObject* o, GameObject** where = nullptr) {
    // Starts at the object itself, and a null start gives null. `where` is written only when a
    // handler is found, so callers must test the result before using it.
    for (; o; o = o->parent()) {
        for (std::size_t i = 0; i < o->componentCount(); ++i) {
            Component* c = o->component(i);
            if (!c->isActiveAndEnabled()) continue;
            if (auto* h = dynamic_cast<H*>(c)) {
                if (where) *where = o;
                return h;
            }
        }
    }
    return nullptr;
}

bool isWithin(const GameObject* o, const GameObject* ancestor) {
    for (; o; o = o->parent())
        if (o == ancestor) return true;
    return false;
}

}  // namespace

GameObject* EventSystem::raycast(const Scene& scene, Vec2 p) {
    std::vector<DrawItem> items = collectDrawList(scene);
    // Last drawn is topmost, hence the reverse order. A graphic that isn't a raycast target, or
    // whose clip excludes the point, lets the hit through to what lies beneath.
    for (auto it = items.rbegin(); it != items.rend(); ++it) {
        if (!it->graphic->raycastTarget) continue;
        if (it->clip && !it->clip->contains(p)) continue;
        if (it->graphic->hitTest(p)) return &it->graphic->gameObject();
    }
    return nullptr;
}

void EventSystem::setFocus(Component* c) {
    if (focused_ == c) return;
    if (auto* old = dynamic_cast<TextInputHandler*>(focused_)) {
        // Cleared before the callback, so an onBlur() that itself calls setFocus(nullptr) returns
        // at once instead of blurring twice.
        focused_ = nullptr;
        old->onBlur();
    }
    // Set before onFocus(), so focused() already answers with the new component inside the
    // callback.
    focused_ = c;
    if (auto* now = dynamic_cast<TextInputHandler*>(c)) now->onFocus();
}

void EventSystem::forget(const GameObject& subtreeRoot) {
    // isWithin() counts the subtree root itself. Focus is dropped here without an onBlur() call.
    if (pressed_ && isWithin(pressed_, &subtreeRoot)) pressed_ = nullptr;
    if (dragTarget_ && isWithin(dragTarget_, &subtreeRoot)) {
        dragTarget_ = nullptr;
        dragging_ = false;
    }
    if (focused_ && isWithin(&focused_->gameObject(), &subtreeRoot)) focused_ = nullptr;
}

void EventSystem::pointerDown(Scene& scene, Vec2 p) {
    pressing_ = true;
    dragging_ = false;
    pressPosition_ = lastPosition_ = p;
    pressed_ = dragTarget_ = nullptr;
    GameObject* hit = raycast(scene, p);
    GameObject* where = nullptr;
    // Click and drag are looked up separately and may belong to different objects: a button inside
    // a scrolling list can take the click while the list takes the drag.
    if (handlerFor<PointerClickHandler>(hit, &where)) pressed_ = where;
    if (handlerFor<DragHandler>(hit, &where)) dragTarget_ = where;
    PointerEvent e{p, {}, p};
    if (auto* h = handlerFor<PointerDownHandler>(hit)) h->onPointerDown(e);
    // Pressing anywhere else than the focused field takes the focus away from it.
    GameObject* focusObject = nullptr;
    auto* input = handlerFor<TextInputHandler>(hit, &focusObject);
    if (!input && focused_) setFocus(nullptr);
}

void EventSystem::pointerMove(Vec2 p) {
    if (!pressing_) {
        lastPosition_ = p;
        return;
    }
    // Measured from the press point, so slow movement adds up. An offset of (6, 8) has length 10
    // and is still a click; (7, 8) starts a drag. Without a drag target no drag ever starts, and
    // even a long movement can end as a click.
    if (!dragging_ && dragTarget_ && (p - pressPosition_).length() > dragThreshold) {
        dragging_ = true;
        if (auto* h = handlerFor<DragHandler>(dragTarget_)) h->onBeginDrag(PointerEvent{p, {}, pressPosition_});
    }
    // Tested again because onBeginDrag() may have led to forget(). The event that starts the drag
    // also gives an onDrag() with its last step only: press at x 0, move to 6, then to 14, and the
    // first delta is 8.
    if (dragging_ && dragTarget_) {
        if (auto* h = handlerFor<DragHandler>(dragTarget_))
            h->onDrag(PointerEvent{p, p - lastPosition_, pressPosition_});
    }
    lastPosition_ = p;
}

void EventSystem::pointerUp(Scene& scene, Vec2 p) {
    // The release position counts as a move first. Pressed at x 0 and released at 12 with no move
    // between, a drag target gets begin, drag and end, and no click follows.
    pointerMove(p);
    PointerEvent e{p, p - lastPosition_, pressPosition_};
    GameObject* hit = raycast(scene, p);
    if (auto* h = handlerFor<PointerUpHandler>(hit)) h->onPointerUp(e);
    if (dragging_) {
        if (dragTarget_)
            if (auto* h = handlerFor<DragHandler>(dragTarget_)) h->onEndDrag(e);
    } else if (pressed_ && hit && isWithin(hit, pressed_)) {
        // The hit may be any descendant of the pressed object, so releasing over a button's label
        // still clicks the button.
        if (auto* h = handlerFor<PointerClickHandler>(pressed_)) h->onPointerClick(e);
    }
    pressing_ = dragging_ = false;
    pressed_ = dragTarget_ = nullptr;
}

void EventSystem::process(const std::vector<InputEvent>& events, Scene* scene) {
    if (!scene) return;
    // Follows the pointer through the batch, so a wheel event goes to what is under the pointer at
    // that moment; with no pointer event yet this frame, the last known position serves.
    Vec2 pointer = lastPosition_;
    for (const InputEvent& ev : events) {
        std::visit(Overloaded{
                       [&](const input_event::PointerDown& e) {
                           pointerDown(*scene, e.position);
                           pointer = e.position;
                       },
                       [&](const input_event::PointerMove& e) {
                           pointerMove(e.position);
                           pointer = e.position;
                       },
                       [&](const input_event::PointerUp& e) {
                           pointerUp(*scene, e.position);
                           pointer = e.position;
                       },
                       [&](const input_event::Wheel& e) {
                           if (auto* h = handlerFor<ScrollHandler>(raycast(*scene, pointer))) h->onScroll(e.delta);
                       },
                       [&](const input_event::TextTyped& e) {
                           if (auto* h = dynamic_cast<TextInputHandler*>(focused_)) h->onTextTyped(e.utf8);
                       },
                       [&](const input_event::KeyDown& e) {
                           if (auto* h = dynamic_cast<TextInputHandler*>(focused_)) h->onKeyPressed(e.key);
                       },
                       [&](const auto&) {},
                   },
                   ev);
    }
}

}  // namespace engine
