#pragma once
// Routes the frame's pointer, wheel and text events to the controls under the pointer.
// It is a step of the frame, so it lives in the core with what it needs (graphics, masks and
// their draw order); the controls that take the events are engine/ui's.
#include <vector>

#include "engine/core/input.h"
#include "engine/core/math.h"

namespace engine {

class GameObject;
class Scene;
class Component;

class EventSystem {
public:
    // Pointer movement (canvas units) beyond which a press becomes a drag instead of a click.
    static constexpr float dragThreshold = 10.0f;

    void process(const std::vector<InputEvent>& events, Scene* scene);

    // Topmost object whose graphic takes a hit at the point, or null.
    static GameObject* raycast(const Scene& scene, Vec2 canvasPoint);

    Component* focused() const { return focused_; }
    void setFocus(Component* c);
    // The scene tells us when objects go away, so no pointer is kept to a dead object.
    void forget(const GameObject& subtreeRoot);

private:
    void pointerDown(Scene& scene, Vec2 p);
    void pointerMove(Vec2 p);
    void pointerUp(Scene& scene, Vec2 p);

    GameObject* pressed_ = nullptr;     // object that handles the click of this press
    GameObject* dragTarget_ = nullptr;  // object that handles a drag of this press
    Component* focused_ = nullptr;
    bool pressing_ = false;
    bool dragging_ = false;
    Vec2 pressPosition_;
    Vec2 lastPosition_;
};

}  // namespace engine
