#pragma once
// A component: behaviour attached to a scene object. The engine calls its steps:
//   onCreate  once, when the scene loads (in scene order, inactive objects included) or, for
//             objects made later, when the component is added or its object cloned;
//   onEnable  each time it becomes active (inside the show call that activated it);
//   onStart   once, before its first update after its first showing;
//   onUpdate  once per frame while active; never in the frame in which it was shown;
//   onDisable each time it becomes inactive (hidden, disabled, destroyed); its routines stop;
//   onDestroy once, when its object is destroyed or the scene ends.
#include <cstdint>
#include <memory>

#include "engine/core/routine.h"

namespace engine {

class GameObject;
class Engine;
class Scene;
struct RectTransform;

class Component {
public:
    virtual ~Component() = default;

    // Whether the component has been added to an object yet.
    bool attached() const { return owner_ != nullptr; }
    GameObject& gameObject() const { return *owner_; }
    RectTransform& rect() const;
    Scene& scene() const;
    Engine& engine() const;

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    // Enabled and on an object that is active in the hierarchy, with its onEnable run.
    bool isActiveAndEnabled() const { return live_; }

    virtual void onCreate() {}
    virtual void onEnable() {}
    virtual void onStart() {}
    virtual void onUpdate() {}
    virtual void onDisable() {}
    virtual void onDestroy() {}

    // Runs the routine's first step now; it then resumes on later frames until it ends, is
    // stopped, or this component becomes inactive. Returns 0 if it ended within the first step.
    RoutineId startRoutine(Routine routine);
    void stopRoutine(RoutineId id);
    void stopAllRoutines();

    // A copy for a cloned object; the engine's bookkeeping is not copied.
    virtual std::unique_ptr<Component> clone() const = 0;

protected:
    Component() = default;
    Component(const Component& other) : enabled_(other.enabled_) {}
    Component& operator=(const Component&) = delete;

private:
    friend class GameObject;
    friend class Scene;
    GameObject* owner_ = nullptr;
    bool enabled_ = true;
    bool created_ = false;
    bool started_ = false;
    bool live_ = false;  // onEnable has run without a matching onDisable
    std::uint64_t enabledFrame_ = 0;
};

// Base for concrete components: provides clone() through the copy constructor. `Base` is
// Component or an abstract component class such as Graphic.
template <class Derived, class Base = Component>
class ComponentOf : public Base {
public:
    using Base::Base;
    std::unique_ptr<Component> clone() const override {
        return std::make_unique<Derived>(static_cast<const Derived&>(*this));
    }
};

}  // namespace engine
