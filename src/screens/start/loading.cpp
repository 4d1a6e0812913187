#include "screens/start/loading.h"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.h"
#include "engine/ui/progress_bar.h"
#include "engine/ui/text.h"

namespace {
// What a background load reports once it waits only for its activation.
constexpr float kLoadedBeforeActivation = 0.9f;
}  // namespace

float Loading::shownShare(float loadProgress) { return std::clamp(loadProgress / kLoadedBeforeActivation, 0.0f, 1.0f); }

std::string Loading::percentText(float share) {
    // nearbyint rounds in the current mode, to nearest with halves to even.
    return std::to_string(static_cast<long>(std::nearbyint(share * 100.0f))) + "%";
}

void Loading::onStart() {
    // The engine has no screen sleep time-out to set on the desktop.
    startRoutine(loadLevel());
}

engine::Routine Loading::loadLevel() {
    co_await engine::WaitSeconds{0.0};
    const std::shared_ptr<engine::SceneLoad> load = engine().loadSceneAsync(levelNumber);
    while (!load->isDone) {
        show(*load);
        co_await engine::NextFrame{};
    }
}

void Loading::show(const engine::SceneLoad& load) {
    const float share = shownShare(load.progress);
    const std::string text = percentText(share);
    if (slider) slider->setValue(share);
    if (progresstext) progresstext->setText(text);
    engine().log().debug(text);
}
