#pragma once
// Interfaces through which controls receive UI events. A component implements the ones it needs;
// an event goes to the nearest object, from the hit object up through its parents, that has a
// live component implementing the interface.
#include <string_view>

#include "engine/core/input.h"
#include "engine/core/math.h"

namespace engine {

struct PointerEvent {
    Vec2 position;       // canvas units
    Vec2 delta;          // movement since the last event of this gesture
    Vec2 pressPosition;  // where the gesture began
};

class PointerDownHandler {
public:
    virtual ~PointerDownHandler() = default;
    virtual void onPointerDown(const PointerEvent& e) = 0;
};

class PointerUpHandler {
public:
    virtual ~PointerUpHandler() = default;
    virtual void onPointerUp(const PointerEvent& e) = 0;
};

// A press and release over the same control, without a drag in between.
class PointerClickHandler {
public:
    virtual ~PointerClickHandler() = default;
    virtual void onPointerClick(const PointerEvent& e) = 0;
};

class DragHandler {
public:
    virtual ~DragHandler() = default;
    virtual void onBeginDrag(const PointerEvent&) {}
    virtual void onDrag(const PointerEvent& e) = 0;
    virtual void onEndDrag(const PointerEvent&) {}
};

class ScrollHandler {
public:
    virtual ~ScrollHandler() = default;
    virtual void onScroll(float wheelDelta) = 0;
};

// A control that takes the keyboard focus when pressed (input fields).
class TextInputHandler {
public:
    virtual ~TextInputHandler() = default;
    virtual void onFocus() {}
    virtual void onBlur() {}
    virtual void onTextTyped(std::string_view utf8) = 0;
    virtual void onKeyPressed(Key key) = 0;
};

}  // namespace engine
