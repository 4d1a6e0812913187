/*
 * Passes a component's requests on to the scene and engine, reached through its owner object.
 * Apart from `setEnabled`, these methods use the owner unchecked, so the component must be
 * attached first.
 */
#include "engine/core/component.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/services/debug_log.h"

namespace engine {

RectTransform& Component::rect() const { return owner_->rect(); }
Scene& Component::scene() const { return owner_->scene(); }
Engine& Component::engine() const { return owner_->scene().engine(); }

void Component::setEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // Before attachment only the flag changes, as there is no scene to tell.
    if (owner_) owner_->scene().componentEnabledChanged(*this);
}

RoutineId Component::startRoutine(Routine routine) {
    // A routine of a hidden component would never be stopped by hiding it.
    if (!enabled_ || !owner_->activeInHierarchy()) {
        engine().log().warning("routine not started: '" + owner_->path() + "' is inactive");
        // The same value as for a routine that ended in its first step.
        return 0;
    }
    return engine().routines().start(this, std::move(routine));
}

void Component::stopRoutine(RoutineId id) { engine().routines().stop(id); }

void Component::stopAllRoutines() { engine().routines().stopOwnedBy(this); }

}  // namespace engine
