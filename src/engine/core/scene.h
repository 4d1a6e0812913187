#pragma once
// A scene: the tree of objects under one root that covers the reference canvas, and the
// lifecycle bookkeeping of its components.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_object.h"

namespace engine {

class Engine;

class Scene {
public:
    enum class State { Building, Running, Ended };

    Scene(Engine& engine, int number, std::string name);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    Engine& engine() const { return engine_; }
    int number() const { return number_; }
    const std::string& name() const { return name_; }
    State state() const { return state_; }

    // The root covers the canvas: 1080×1920 units with its lower-left corner at the origin.
    GameObject& root() { return *root_; }
    const GameObject& root() const { return *root_; }
    // Object by name path from the root ("Screens/Start"); inactive objects included.
    GameObject* find(std::string_view namePath) const { return root_->find(namePath); }

    // Called by the engine: creation steps in scene order, then activation of the active tree.
    void start();
    // Called by the engine once per frame.
    void runStarts();
    void runUpdates();
    void flushDestroyed();
    // Hides everything (onDisable) and destroys it (onDestroy), in scene order.
    void end();

    // Lifecycle hooks used by GameObject and Component.
    void componentAdded(Component& c);
    void subtreeShown(GameObject& o);
    void subtreeHidden(GameObject& o);
    void componentEnabledChanged(Component& c);
    void objectDestroyed(GameObject& o);
    void subtreeCloned(GameObject& o);

private:
    void createAll(GameObject& o);
    void enableComponent(Component& c);
    void disableComponent(Component& c);
    void startsIn(GameObject& o, std::uint64_t frame);
    void updatesIn(GameObject& o, std::uint64_t frame);
    void destroyComponents(GameObject& o);
    std::uint64_t frame() const;

    Engine& engine_;
    int number_;
    std::string name_;
    State state_ = State::Building;
    std::unique_ptr<GameObject> root_;
    std::vector<GameObject*> graveyard_;
    int dispatchDepth_ = 0;
};

}  // namespace engine
