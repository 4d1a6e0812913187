/*
 * Owns the object tree of one scene and takes its components through creation, enabling, start,
 * updates, disabling and destruction. start() creates the whole tree and then shows it; later
 * changes arrive through the notification methods, and per-frame work through runStarts() and
 * runUpdates(). The flags created_, live_ and started_ on a component record how far it has come
 * and keep a step from being repeated. Destroyed objects wait in graveyard_ until flushDestroyed()
 * frees them, since a callback may still be running on them.
 */
#include "engine/core/scene.h"

#include <algorithm>

#include "engine/core/canvas.h"
#include "engine/core/engine.h"

namespace engine {

Scene::Scene(Engine& engine, int number, std::string name) : engine_(engine), number_(number), name_(std::move(name)) {
    root_ = std::make_unique<GameObject>(*this, nullptr, "Canvas");
    RectTransform& r = root_->rect();
    // With both anchors on one point sizeDelta is the full size, so the root covers the reference
    // canvas from its origin.
    r.anchorMin = r.anchorMax = {0, 0};
    r.pivot = {0, 0};
    r.sizeDelta = CanvasScaler::referenceSize;
}

Scene::~Scene() {
    if (state_ != State::Ended) end();
}

std::uint64_t Scene::frame() const { return engine_.time().frameCount(); }

namespace {
// Counts nested lifecycle dispatch, so objects destroyed from inside a callback are freed only
// once no loop over their siblings is running.
struct DispatchGuard {
    int& depth;
    explicit DispatchGuard(int& d) : depth(d) { ++depth; }
    // Restores the depth on early returns and exceptions too.
    ~DispatchGuard() { --depth; }
};
}  // namespace

void Scene::start() {
    DispatchGuard guard(dispatchDepth_);
    // Creation steps may add objects anywhere; sweep until every component has been created.
    bool again = true;
    while (again) {
        again = false;
        std::size_t before = 0;
        auto countUncreated = [&](auto& self, const GameObject& o) -> void {
            for (std::size_t i = 0; i < o.componentCount(); ++i)
                if (!o.component(i)->created_) ++before;
            for (const auto& c : o.children_)
                if (!c->destroyed_) self(self, *c);
        };
        countUncreated(countUncreated, *root_);
        if (before == 0) break;
        // One pass can miss a component that an onCreate adds to an object already visited,
        // because componentAdded() creates nothing before the scene is Running. The next count
        // finds it.
        createAll(*root_);
        again = true;
    }
    state_ = State::Running;
    if (root_->activeSelf()) subtreeShown(*root_);
    --dispatchDepth_;
    flushDestroyed();
    ++dispatchDepth_;
}

void Scene::createAll(GameObject& o) {
    for (std::size_t i = 0; i < o.components_.size(); ++i) {
        Component& c = *o.components_[i];
        if (c.created_) continue;
        // Set before the callback, so a nested sweep started from onCreate doesn't create the
        // component twice.
        c.created_ = true;
        c.onCreate();
    }
    for (std::size_t i = 0; i < o.children_.size(); ++i)
        if (!o.children_[i]->destroyed_) createAll(*o.children_[i]);
}

void Scene::componentAdded(Component& c) {
    DispatchGuard guard(dispatchDepth_);
    if (state_ != State::Running) return;  // a loading scene creates everything in order later
    c.created_ = true;
    c.onCreate();
    // live_ is tested again because onCreate may itself have caused the component to be enabled.
    if (c.enabled_ && !c.live_ && c.owner_->activeInHierarchy()) enableComponent(c);
}

void Scene::subtreeCloned(GameObject& o) {
    DispatchGuard guard(dispatchDepth_);
    if (state_ != State::Running) return;
    // Creates the whole clone before the first onEnable, so that callback can rely on its siblings
    // and children.
    createAll(o);
    if (o.activeInHierarchy()) subtreeShown(o);
}

void Scene::enableComponent(Component& c) {
    c.live_ = true;
    // startsIn() and updatesIn() demand an earlier frame than the current one: enabled in frame
    // 12, a component gets onStart and onUpdate from frame 13.
    c.enabledFrame_ = frame();
    c.onEnable();
}

void Scene::disableComponent(Component& c) {
    // Cleared first, so that hiding the object again from a callback doesn't disable the component
    // twice.
    c.live_ = false;
    engine_.routines().stopOwnedBy(&c);
    if (engine_.events().focused() == &c) engine_.events().setFocus(nullptr);
    c.onDisable();
}

void Scene::subtreeShown(GameObject& o) {
    DispatchGuard guard(dispatchDepth_);
    if (state_ != State::Running) return;
    // Loops by index, since a callback may add components or children and so move the vector's
    // storage.
    for (std::size_t i = 0; i < o.components_.size(); ++i) {
        Component& c = *o.components_[i];
        // An onEnable may hide this object again; stop as soon as it is.
        if (!o.activeInHierarchy()) return;
        if (!c.created_) {
            c.created_ = true;
            c.onCreate();
        }
        if (c.enabled_ && !c.live_) enableComponent(c);
    }
    for (std::size_t i = 0; i < o.children_.size(); ++i) {
        GameObject& ch = *o.children_[i];
        if (!o.activeInHierarchy()) return;
        if (ch.active_ && !ch.destroyed_) subtreeShown(ch);
    }
}

void Scene::subtreeHidden(GameObject& o) {
    DispatchGuard guard(dispatchDepth_);
    for (std::size_t i = 0; i < o.components_.size(); ++i) {
        Component& c = *o.components_[i];
        // Inactive children are visited as well; live_ alone decides who gets onDisable.
        if (c.live_) disableComponent(c);  // a focused field gets its blur here
    }
    for (std::size_t i = 0; i < o.children_.size(); ++i) subtreeHidden(*o.children_[i]);
    engine_.events().forget(o);
}

// Keeps live_ equal to "enabled and active in the hierarchy". Enabling a component on a hidden
// object does nothing yet; subtreeShown() picks it up later.
void Scene::componentEnabledChanged(Component& c) {
    DispatchGuard guard(dispatchDepth_);
    if (state_ != State::Running) return;
    if (c.enabled_ && !c.live_ && c.owner_->activeInHierarchy())
        enableComponent(c);
    else if (!c.enabled_ && c.live_)
        disableComponent(c);
}

void Scene::objectDestroyed(GameObject& o) {
    // Removing a panel also frees its button, so a button destroyed after the panel must not get a
    // graveyard entry of its own: that pointer would dangle. In the opposite order the button is
    // freed first.
    for (const GameObject* a = o.parent_; a; a = a->parent_)
        if (a->destroyed_) return;  // an ancestor is already on its way out
    if (o.activeInHierarchy()) subtreeHidden(o);
    o.destroyed_ = true;
    engine_.events().forget(o);
    graveyard_.push_back(&o);
    // Inside a frame or a callback the object stays in memory, because a loop further up may still
    // hold references to it or its siblings.
    if (!engine_.inFrame() && dispatchDepth_ == 0) flushDestroyed();
}

void Scene::destroyComponents(GameObject& o) {
    for (std::size_t i = 0; i < o.components_.size(); ++i) {
        Component& c = *o.components_[i];
        if (c.live_) disableComponent(c);
        // Also catches a routine that was started in onDisable, after disableComponent() had
        // stopped the others.
        engine_.routines().stopOwnedBy(&c);
        // A component that never got onCreate gets no onDestroy.
        if (c.created_) {
            c.created_ = false;
            c.onDestroy();
        }
    }
    for (std::size_t i = 0; i < o.children_.size(); ++i) destroyComponents(*o.children_[i]);
}

void Scene::flushDestroyed() {
    for (std::size_t i = 0; i < graveyard_.size(); ++i) {
        GameObject* o = graveyard_[i];
        destroyComponents(*o);
        GameObject* parent = o->parent_;
        // The parent owns the object, so erasing it there frees the whole subtree.
        std::erase_if(parent->children_, [o](const auto& c) { return c.get() == o; });
    }
    graveyard_.clear();
}

void Scene::startsIn(GameObject& o, std::uint64_t f) {
    if (!o.active_ || o.destroyed_) return;
    for (std::size_t i = 0; i < o.components_.size(); ++i) {
        Component& c = *o.components_[i];
        // started_ survives disabling, so onStart runs once, while enabledFrame_ is renewed each
        // time.
        if (c.live_ && !c.started_ && c.enabledFrame_ < f) {
            c.started_ = true;
            c.onStart();
        }
    }
    for (std::size_t i = 0; i < o.children_.size(); ++i) startsIn(*o.children_[i], f);
}

void Scene::updatesIn(GameObject& o, std::uint64_t f) {
    if (!o.active_ || o.destroyed_) return;
    for (std::size_t i = 0; i < o.components_.size(); ++i) {
        Component& c = *o.components_[i];
        // Without onStart there is no onUpdate; running updates before starts would delay the
        // first update by a frame.
        if (c.live_ && c.started_ && c.enabledFrame_ < f) c.onUpdate();
    }
    for (std::size_t i = 0; i < o.children_.size(); ++i) updatesIn(*o.children_[i], f);
}

void Scene::runStarts() { startsIn(*root_, frame()); }
void Scene::runUpdates() { updatesIn(*root_, frame()); }

void Scene::end() {
    if (state_ == State::Ended) return;
    flushDestroyed();
    // Hiding comes before the state change, so onDisable still sees a Running scene. Once Ended,
    // components added or enabled by an onDestroy are no longer brought to life.
    if (state_ == State::Running && root_->activeSelf()) subtreeHidden(*root_);
    state_ = State::Ended;
    destroyComponents(*root_);
    engine_.events().forget(*root_);
}

}  // namespace engine
