/*
 * Drives the frame and the change of scenes. Requests to change scene made inside a frame, direct
 * or through a background load, meet in pendingScene_, where a negative value means none;
 * runFrame() takes it once the frame's callbacks are over and hands it to switchTo(). Between
 * frames loadScene() calls switchTo() directly.
 */
#include "engine/core/engine.h"

#include <algorithm>

namespace engine {

Engine::Engine(Services services, std::unique_ptr<Backend> backend, std::unique_ptr<FrameClock> clock,
               std::filesystem::path assetsRoot)
    : services_(std::move(services)), backend_(std::move(backend)), clock_(std::move(clock)),
      routines_(time_, services_.log()), resources_(std::move(assetsRoot), services_.log()) {
    canvas_.setWindowSize(backend_->windowSize());
}

Engine::~Engine() { unloadScene(); }

void Engine::registerScene(int number, std::string name, SceneBuilder builder) {
    registry_[number] = SceneEntry{std::move(name), std::move(builder)};
}

void Engine::loadScene(int number) {
    // Inside a frame the caller may be code of the very scene that switchTo() would free, so the
    // number is only noted; a later call in the same frame replaces it.
    if (inFrame_)
        pendingScene_ = number;
    else
        switchTo(number);
}

std::shared_ptr<SceneLoad> Engine::loadSceneAsync(int number) {
    auto load = std::make_shared<SceneLoad>();
    load->sceneNumber = number;
    loads_.push_back(load);
    return load;
}

void Engine::unloadScene() {
    if (!scene_) return;
    scene_->end();
    // Routines stop before the scene is freed, so none can resume later on its objects.
    routines_.stopAll();
    scene_.reset();
}

void Engine::switchTo(int number) {
    auto it = registry_.find(number);
    // Looked up before anything is torn down: an unknown number logs an error and the current
    // scene goes on.
    if (it == registry_.end()) {
        log().error("no scene with number " + std::to_string(number));
        return;
    }
    unloadScene();
    time_.resetSceneTime();
    scene_ = std::make_unique<Scene>(*this, number, it->second.name);
    // scene_ is already set here, so the builder can reach the new scene through the engine;
    // start() runs only once the tree is built.
    it->second.builder(*scene_);
    scene_->start();
}

void Engine::advanceLoads() {
    // Loading is simulated in steps of a frame; a background load never reaches 1 on its own.
    constexpr float step = 0.3f;
    for (auto& load : loads_) {
        if (load->progress < 0.9f) load->progress = std::min(0.9f, load->progress + step);
        // With the step of 0.3 a load reaches 0.9 in its third frame and may activate in that same
        // frame. If another change is already pending it stays at 0.9 and tries again next frame.
        if (load->progress >= 0.9f && load->allowSceneActivation && pendingScene_ < 0) {
            pendingScene_ = load->sceneNumber;
            load->progress = 1.0f;
            load->isDone = true;
        }
    }
    std::erase_if(loads_, [](const auto& l) { return l->isDone; });
}

void Engine::runFrame() {
    inFrame_ = true;
    time_.beginFrame(clock_->nextDelta());

    // The canvas must match the window before pollEvents() is given it.
    canvas_.setWindowSize(backend_->windowSize());
    backend_->pollEvents(input_, canvas_);
    const std::vector<InputEvent>& events = input_.beginFrame();

    mainThread_.drain();

    if (scene_) {
        events_.process(events, scene_.get());
        scene_->runStarts();
        scene_->runUpdates();
    }
    routines_.resumeDue();

    advanceLoads();
    if (scene_) scene_->flushDestroyed();
    inFrame_ = false;
    if (pendingScene_ >= 0) {
        // Cleared before the switch, so the same request is not served again next frame.
        int next = std::exchange(pendingScene_, -1);
        switchTo(next);
    }
    if (backend_->closeRequested() || services_.application().quitRequested()) quit_ = true;
    // Fitted again: the frame may have switched full screen (F11, the settings) or seen the window
    // resized, and its picture is drawn for the window as it is now.
    canvas_.setWindowSize(backend_->windowSize());
    backend_->present(scene_.get(), canvas_);
}

int Engine::run() {
    while (!quit_) runFrame();
    return 0;
}

}  // namespace engine
