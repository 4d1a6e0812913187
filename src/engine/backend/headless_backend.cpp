/*
 * Counts frames and rebuilds the draw list on each present; a null scene empties it.
 */
#include "engine/backend/headless_backend.h"

#include "engine/core/scene.h"

namespace engine {

void HeadlessBackend::present(const Scene* scene, const CanvasScaler&) {
    ++frames_;
    lastDrawList_ = scene ? collectDrawList(*scene) : std::vector<DrawItem>{};
}

}  // namespace engine
