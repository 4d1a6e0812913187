#pragma once
// A scene loader: at its first activation it loads scene levelNumber in the background and
// shows the load on its bar and as a percentage (also written to the log) until the new scene
// replaces the current one. The game has one scene, so nothing places it yet; a scene that needs
// a loader puts it on an object with its bar and text.
#include <memory>
#include <string>

#include "engine/core/component.h"
#include "engine/core/routine.h"

namespace engine {
class ProgressBar;
class Text;
struct SceneLoad;
}  // namespace engine

class Loading : public engine::ComponentOf<Loading> {
public:
    engine::ProgressBar* slider = nullptr;
    engine::Text* progresstext = nullptr;
    // The scene to load (the game scene is 0).
    int levelNumber = 0;

    void onStart() override;

    // The share of the load done, 0 to 1: the background load reports 0.9 once it only waits for
    // its activation, which counts as done.
    static float shownShare(float loadProgress);
    // The share as a whole percent, halves to the even neighbour ("50%").
    static std::string percentText(float share);

private:
    engine::Routine loadLevel();
    void show(const engine::SceneLoad& load);
};
