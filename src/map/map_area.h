#pragma once
// The size of the drawn map, which the map object carries and its zoom reads. The zoom finds it
// on its own object and reads it at each step, since a screen may resize the map after the build.
#include "engine/core/math.h"

class MapArea {
public:
    virtual ~MapArea() = default;

    engine::Vec2 mapSize{610, 610};
};
