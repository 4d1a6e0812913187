#pragma once
// What the engine needs of a platform backend: the window (or none), its input and its drawing.
#include "engine/core/math.h"

namespace engine {

class Input;
class Scene;
class CanvasScaler;

class Backend {
public:
    virtual ~Backend() = default;
    // Size of the drawable area in pixels.
    virtual Vec2 windowSize() const = 0;
    // Queues the platform's input events of this frame, converted to canvas units.
    virtual void pollEvents(Input& input, const CanvasScaler& canvas) = 0;
    // Draws the frame. `scene` may be null between scenes.
    virtual void present(const Scene* scene, const CanvasScaler& canvas) = 0;
    // The player closed the window.
    virtual bool closeRequested() const = 0;
};

}  // namespace engine
