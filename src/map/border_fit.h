#pragma once
// How wide a country's border is drawn. The shader draws a border as a share of the canvas
// width, the same on every country; on a country only a few such widths across, the black border
// would cover its fill. So the width handed to the shader shrinks with the country: it never
// exceeds a quarter of the country's smaller side as the map lays it out.
#include "engine/core/math.h"
#include "map/country.h"

// Of the smaller side of a country's bounding box, the most the border may take.
inline constexpr float kBorderShareOfSide = 0.25f;

// The record's BorderSize, or less for a country that is small at the map's scale (map units to
// the map parent's units, which at the map's rest are canvas units).
float fittedBorderSize(const Country& country, engine::Vec2 mapScale);
