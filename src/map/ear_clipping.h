#pragma once
// Triangulates a simple polygon by ear clipping. The outline may run either way round; no holes.
// Returns vertex indices into `points`, three per triangle. Fewer than three points give none;
// an outline that cannot be clipped to the end (edges that cross) gives the triangles found
// before no ear was left.
#include <cstdint>
#include <vector>

#include "engine/core/math.h"

std::vector<std::uint32_t> triangulateByEarClipping(const std::vector<engine::Vec2>& points);

// Twice the signed area (positive anticlockwise with y up), in double precision.
double doubleSignedArea(const std::vector<engine::Vec2>& points);
