#pragma once
// One vertex of the outline data: whole map units (610 x 610, y down from the top edge).
#include <cstdint>

struct OutlinePoint {
    std::int16_t x, y;
};
