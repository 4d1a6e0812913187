#pragma once
// A named object of the scene tree, with its rectangle on the canvas and its components.
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/rect_transform.h"

namespace engine {

class Scene;

class GameObject {
public:
    GameObject(Scene& scene, GameObject* parent, std::string name);
    ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    Scene& scene() const { return *scene_; }
    GameObject* parent() const { return parent_; }
    // Path of names from the scene root, e.g. "Screens/Start/Play".
    std::string path() const;

    // --- tree ---------------------------------------------------------------
    GameObject& createChild(std::string name);
    std::size_t childCount() const;
    GameObject* child(std::size_t index) const;
    // Descendant by child indices, e.g. "0/2/1"; null when any step is out of range.
    GameObject* childAtPath(std::string_view indexPath) const;
    // Descendant by names, e.g. "Frame/Title"; the first match at each step, inactive included.
    GameObject* find(std::string_view namePath) const;
    // First descendant (depth first, self excluded) with this name.
    GameObject* findDeep(std::string_view name) const;
    int siblingIndex() const;
    // Deep copy of this object with all its components and children, appended under `parent`.
    // The copy's creation steps run at once; it is shown if it and its parent chain are active.
    GameObject& cloneInto(GameObject& parent) const;
    // Removes the object and its subtree from the tree at once (onDisable runs now); onDestroy
    // runs and the memory is freed at the end of the frame.
    void destroy();
    bool destroyed() const { return destroyed_; }
    void destroyChildren();

    // --- visibility ---------------------------------------------------------
    bool activeSelf() const { return active_; }
    bool activeInHierarchy() const;
    // Show or hide. Showing runs onEnable of the object and its active descendants before it
    // returns; hiding runs their onDisable and stops their routines.
    void setActive(bool active);

    // --- placement ----------------------------------------------------------
    RectTransform& rect() { return rect_; }
    const RectTransform& rect() const { return rect_; }
    // Own rectangle in own coordinates (origin at the pivot).
    Rect localRect() const;
    // Own coordinates → the parent's own coordinates.
    Affine2 localTransform() const;
    // Own coordinates → canvas coordinates.
    Affine2 worldTransform() const;
    Rect worldRect() const { return worldTransform().apply(localRect()); }
    // localRect() and localTransform() given the parent's localRect(): a walk down the tree reuses
    // the parent's rectangle instead of climbing to the root for every object.
    Rect localRectIn(const Rect& parentRect) const;
    Affine2 localTransformIn(const Rect& parentRect) const;

    // --- components ---------------------------------------------------------
    template <class T, class... Args>
    T& addComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *c;
        attach(std::move(c));
        return ref;
    }
    template <class T>
    T* getComponent() const {
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    // This object or the nearest ancestor with a T.
    template <class T>
    T* getComponentInParent() const {
        for (const GameObject* o = this; o; o = o->parent_)
            if (T* t = o->getComponent<T>()) return t;
        return nullptr;
    }
    // This object and its descendants, depth first.
    template <class T>
    T* getComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !active_) return nullptr;
        if (T* t = getComponent<T>()) return t;
        for (const auto& ch : children_)
            if (!ch->destroyed_)
                if (T* t = ch->getComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> getComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        collect<T>(out, includeInactive);
        return out;
    }
    std::size_t componentCount() const { return components_.size(); }
    Component* component(std::size_t i) const { return i < components_.size() ? components_[i].get() : nullptr; }

private:
    friend class Scene;
    void attach(std::unique_ptr<Component> c);
    template <class T>
    void collect(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !active_) return;
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        for (const auto& ch : children_)
            if (!ch->destroyed_) ch->collect<T>(out, includeInactive);
    }
    std::unique_ptr<GameObject> copyTree(GameObject* newParent) const;

    Scene* scene_;
    GameObject* parent_;
    std::string name_;
    bool active_ = true;
    bool destroyed_ = false;
    RectTransform rect_;
    std::vector<std::unique_ptr<Component>> components_;
    std::vector<std::unique_ptr<GameObject>> children_;  // destroyed ones stay until the frame ends
};

}  // namespace engine
