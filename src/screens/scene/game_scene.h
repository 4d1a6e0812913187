#pragma once
// The game's one scene. In this order it holds: the handler; the scene's state (save manager,
// record store, configuration, the server requests and what every screen reaches); the language
// manager; the sound player; the screenshot key; and under "Screens" one object per row of the screen table, each
// created hidden, in table order, which is the order the screens register with the language
// manager and so of every refresh; last, the advert controller. The map lies beneath the main
// screen, as its first child, and shows with it. The language manager's first-frame step shows the start screen, once.
//
// The server requests' replies are read at one fixed point of the frame: this component's update,
// which polls the requests first thing. Its object comes right after the handler, ahead of the
// language manager and the screens, and the scene updates its objects in that order, so every
// screen's update of a frame sees the fields of the replies that came before it, whole.
#include <memory>

#include "engine/core/component.h"
#include "screens/base/screen_context.h"

namespace engine {
class Engine;
class Scene;
}  // namespace engine
class ServerRequests;

class GameScene : public engine::ComponentOf<GameScene> {
public:
    explicit GameScene(engine::Engine& engine);

    // Reads the server requests' replies (see above).
    void onUpdate() override;

    ScreenContext& context();
    // The requests the screens start; a recorder until the server client runs.
    ServerRequests& server();
    // Replaces the stand-in (the handler is pointed at it too).
    void useServer(std::unique_ptr<ServerRequests> server);

private:
    friend void buildGameScene(engine::Scene& scene);
    struct State;
    // Shared so that the component stays copyable; a scene has one.
    std::shared_ptr<State> state_;
};

void buildGameScene(engine::Scene& scene);
// The scene's state, null in other scenes.
GameScene* gameSceneOf(engine::Scene& scene);
