/*
 * Keeps the object tree and works out placement from it. Each object owns its children and
 * components, and points back to its parent and scene without owning them. Destroyed children stay
 * in children_ for a while, so lookups, counts and copies step over them. Changes of visibility,
 * new components, clones and destruction are passed to the scene, which is told after the object's
 * own state is in place.
 */
#include "engine/core/game_object.h"

#include <charconv>

#include "engine/core/scene.h"

namespace engine {

GameObject::GameObject(Scene& scene, GameObject* parent, std::string name)
    : scene_(&scene), parent_(parent), name_(std::move(name)) {}

GameObject::~GameObject() = default;

std::string GameObject::path() const {
    // The root adds nothing, so its child "Screens" has the path "Screens" and not "/Screens".
    if (!parent_) return {};
    std::string up = parent_->path();
    return up.empty() ? name_ : up + "/" + name_;
}

GameObject& GameObject::createChild(std::string name) {
    children_.push_back(std::make_unique<GameObject>(*scene_, this, std::move(name)));
    return *children_.back();
}

std::size_t GameObject::childCount() const {
    std::size_t n = 0;
    for (const auto& c : children_)
        if (!c->destroyed_) ++n;
    return n;
}

GameObject* GameObject::child(std::size_t index) const {
    for (const auto& c : children_) {
        // Indices count live children only: with A, a destroyed B, and C, child(1) is C.
        // childCount() and siblingIndex() count the same way.
        if (c->destroyed_) continue;
        if (index == 0) return c.get();
        --index;
    }
    return nullptr;
}

int GameObject::siblingIndex() const {
    if (!parent_) return 0;
    int i = 0;
    for (const auto& c : parent_->children_) {
        if (c.get() == this) return i;
        if (!c->destroyed_) ++i;
    }
    // Reached when the parent doesn't hold this object in its list, as with a copy that
    // cloneInto() hasn't appended yet.
    return -1;
}

GameObject* GameObject::childAtPath(std::string_view indexPath) const {
    const GameObject* o = this;
    while (!indexPath.empty()) {
        auto slash = indexPath.find('/');
        std::string_view part = indexPath.substr(0, slash);
        std::size_t index = 0;
        auto [end, ec] = std::from_chars(part.data(), part.data() + part.size(), index);
        // The whole part must be a number, so "1x", "-1" and the empty step in "0//1" give null.
        // An empty path gives the object itself.
        if (ec != std::errc{} || end != part.data() + part.size() || part.empty()) return nullptr;
        o = o->child(index);
        if (!o) return nullptr;
        if (slash == std::string_view::npos) break;
        indexPath.remove_prefix(slash + 1);
    }
    return const_cast<GameObject*>(o);
}

GameObject* GameObject::find(std::string_view namePath) const {
    const GameObject* o = this;
    while (!namePath.empty()) {
        auto slash = namePath.find('/');
        std::string_view part = namePath.substr(0, slash);
        const GameObject* next = nullptr;
        // There is no going back to a later sibling: if the first of two "Frame" children lacks a
        // "Title", "Frame/Title" gives null even when the second has one.
        for (const auto& c : o->children_) {
            if (!c->destroyed_ && c->name_ == part) {
                next = c.get();
                break;
            }
        }
        if (!next) return nullptr;
        o = next;
        if (slash == std::string_view::npos) break;
        namePath.remove_prefix(slash + 1);
    }
    return const_cast<GameObject*>(o);
}

GameObject* GameObject::findDeep(std::string_view name) const {
    for (const auto& c : children_) {
        if (c->destroyed_) continue;
        if (c->name_ == name) return c.get();
        // A child's whole subtree is searched before its next sibling, so a deep match can win
        // over a shallower one further on.
        if (GameObject* g = c->findDeep(name)) return g;
    }
    return nullptr;
}

bool GameObject::activeInHierarchy() const {
    for (const GameObject* o = this; o; o = o->parent_)
        if (!o->active_ || o->destroyed_) return false;
    return true;
}

void GameObject::setActive(bool active) {
    if (active_ == active || destroyed_) return;
    bool parentActive = !parent_ || parent_->activeInHierarchy();
    active_ = active;
    // Under a hidden parent only the flag changes, as nothing becomes visible or hidden; the scene
    // is told only when the object's real visibility changes.
    if (!parentActive) return;
    if (active)
        scene_->subtreeShown(*this);
    else
        scene_->subtreeHidden(*this);
}

Rect GameObject::localRect() const {
    // The root has no parent: its size is its sizeDelta.
    return localRectIn(parent_ ? parent_->localRect() : Rect{});
}

Rect GameObject::localRectIn(const Rect& parentRect) const {
    // The anchors take a share of the parent and sizeDelta is added to it. A parent 800 wide with
    // anchors 0 and 1 and a sizeDelta of -40 gives 760; with the pivot at 0.5, x is then -380.
    float w = parentRect.width * (rect_.anchorMax.x - rect_.anchorMin.x) + rect_.sizeDelta.x;
    float h = parentRect.height * (rect_.anchorMax.y - rect_.anchorMin.y) + rect_.sizeDelta.y;
    return {-rect_.pivot.x * w, -rect_.pivot.y * h, w, h};
}

Affine2 GameObject::localTransform() const {
    if (!parent_) {
        // The root's pivot sits at the canvas origin.
        Rect r = localRect();
        // Moves the root by its pivot offset, so at scale 1 its rectangle starts at 0, 0: a width
        // of 800 with pivot 0.5 has x -400 and is shifted by 400.
        return Affine2{{rect_.localScale.x, rect_.localScale.y}, {-r.x, -r.y}};
    }
    return localTransformIn(parent_->localRect());
}

Affine2 GameObject::localTransformIn(const Rect& pr) const {
    auto lerp = [](float a, float b, float t) { return a + (b - a) * t; };
    // The reference point lies between the anchors at the pivot's fraction. For a parent with x
    // -400 and width 800, anchors 0 and 1 and pivot 0.5 give 0, and an anchoredPosition of 10 then
    // puts the pivot at 10.
    Vec2 anchorRef{pr.x + lerp(rect_.anchorMin.x, rect_.anchorMax.x, rect_.pivot.x) * pr.width,
                   pr.y + lerp(rect_.anchorMin.y, rect_.anchorMax.y, rect_.pivot.y) * pr.height};
    return Affine2{{rect_.localScale.x, rect_.localScale.y}, anchorRef + rect_.anchoredPosition};
}

Affine2 GameObject::worldTransform() const {
    return parent_ ? parent_->worldTransform().then(localTransform()) : localTransform();
}

void GameObject::attach(std::unique_ptr<Component> c) {
    c->owner_ = this;
    // The reference is taken before the pointer is moved from; the component itself stays where it
    // is. Owner and list entry are set before componentAdded(), so the scene sees it in place.
    Component& ref = *c;
    components_.push_back(std::move(c));
    scene_->componentAdded(ref);
}

std::unique_ptr<GameObject> GameObject::copyTree(GameObject* newParent) const {
    auto copy = std::make_unique<GameObject>(*scene_, newParent, name_);
    copy->active_ = active_;
    copy->rect_ = rect_;
    // Components are cloned without telling the scene; cloneInto() reports the whole tree once,
    // when it is complete and attached.
    for (const auto& c : components_) {
        auto cc = c->clone();
        cc->owner_ = copy.get();
        copy->components_.push_back(std::move(cc));
    }
    for (const auto& ch : children_)
        if (!ch->destroyed_) copy->children_.push_back(ch->copyTree(copy.get()));
    return copy;
}

GameObject& GameObject::cloneInto(GameObject& parent) const {
    // The copy is finished before it is appended, so cloning an object into itself or its own
    // subtree doesn't copy the copy.
    parent.children_.push_back(copyTree(&parent));
    GameObject& made = *parent.children_.back();
    scene_->subtreeCloned(made);
    return made;
}

void GameObject::destroy() {
    // The root can't be destroyed this way, and a second call does nothing.
    if (destroyed_ || !parent_) return;
    scene_->objectDestroyed(*this);
}

void GameObject::destroyChildren() {
    // Outside a frame each destroy() frees at once, so take the list first.
    std::vector<GameObject*> doomed;
    for (const auto& c : children_)
        if (!c->destroyed_) doomed.push_back(c.get());
    for (GameObject* c : doomed) c->destroy();
}

}  // namespace engine
