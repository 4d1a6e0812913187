/*
 * Accepts a canvas point inside the object's world rectangle, edges included.
 */
#include "engine/core/graphic.h"

#include "engine/core/game_object.h"

namespace engine {

bool Graphic::hitTest(Vec2 canvasPoint) const { return gameObject().worldRect().contains(canvasPoint); }

}  // namespace engine
