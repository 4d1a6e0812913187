#pragma once
// The engine: owns the current scene, time, input, routines, resources, services and backend,
// and runs frames.
//
// One frame, in this fixed order:
//   1. time: the frame clock gives the delta; scene time and the frame count advance;
//   2. input: the backend queues its events; the edges of the last frame are cleared and the
//      queued events applied;
//   3. hand-over: work posted to mainThread() from other threads runs;
//   4. UI events: presses, clicks, drags, wheel scrolling and typing reach the controls;
//   5. start steps of components shown before this frame and not yet started;
//   6. per-frame updates of active components, depth first, parents before children, siblings
//      in order, components in the order they were added; objects shown during this frame wait
//      for the next one;
//   7. routines whose waits are over resume;
//   8. scene loading advances; a scene change happens here; destroyed objects are freed;
//   9. the backend draws the frame.
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/core/backend.h"
#include "engine/core/canvas.h"
#include "engine/core/event_system.h"
#include "engine/core/input.h"
#include "engine/core/main_thread_queue.h"
#include "engine/core/routine_scheduler.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/resources/resources.h"
#include "engine/services/services.h"

namespace engine {

using SceneBuilder = std::function<void(Scene&)>;

// Progress of a scene loaded in the background. Progress stops at 0.9 until activation is
// allowed; the new scene replaces the old one at the end of a frame, then progress is 1.
struct SceneLoad {
    int sceneNumber = 0;
    float progress = 0.0f;
    bool allowSceneActivation = true;
    bool isDone = false;
};

class Engine {
public:
    Engine(Services services, std::unique_ptr<Backend> backend, std::unique_ptr<FrameClock> clock,
           std::filesystem::path assetsRoot);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    Time& time() { return time_; }
    const Time& time() const { return time_; }
    Input& input() { return input_; }
    RoutineScheduler& routines() { return routines_; }
    MainThreadQueue& mainThread() { return mainThread_; }
    EventSystem& events() { return events_; }
    Resources& resources() { return resources_; }
    Services& services() { return services_; }
    DebugLog& log() { return services_.log(); }
    Backend& backend() { return *backend_; }
    const CanvasScaler& canvas() const { return canvas_; }
    FrameClock& clock() { return *clock_; }

    // --- scenes -------------------------------------------------------------
    void registerScene(int number, std::string name, SceneBuilder builder);
    // Replaces the current scene: at once between frames, at the end of the frame inside one.
    void loadScene(int number);
    std::shared_ptr<SceneLoad> loadSceneAsync(int number);
    Scene* scene() { return scene_.get(); }
    const Scene* scene() const { return scene_.get(); }
    // Ends the current scene (onDisable, onDestroy) and leaves the engine without one.
    void unloadScene();

    // --- frames -------------------------------------------------------------
    void runFrame();
    bool inFrame() const { return inFrame_; }
    // Frames until quit is asked (by the game or by closing the window). Returns the exit code.
    int run();
    void quit() { quit_ = true; }
    bool quitRequested() const { return quit_; }

private:
    void switchTo(int number);
    void advanceLoads();

    Services services_;
    std::unique_ptr<Backend> backend_;
    std::unique_ptr<FrameClock> clock_;
    Time time_;
    Input input_;
    RoutineScheduler routines_;
    MainThreadQueue mainThread_;
    Resources resources_;
    EventSystem events_;
    CanvasScaler canvas_;

    struct SceneEntry {
        std::string name;
        SceneBuilder builder;
    };
    std::map<int, SceneEntry> registry_;
    std::unique_ptr<Scene> scene_;
    int pendingScene_ = -1;
    std::vector<std::shared_ptr<SceneLoad>> loads_;
    bool inFrame_ = false;
    bool quit_ = false;
};

}  // namespace engine
