#include "map/border_fit.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/canvas.h"

namespace {

// The smaller side of the bounding box over every piece of the record, at the map's scale; 0
// for a record without points.
float smallerSide(const Country& country, engine::Vec2 mapScale) {
    constexpr float kNone = std::numeric_limits<float>::max();
    engine::Vec2 least{kNone, kNone}, most{-kNone, -kNone};
    auto widen = [&](const PointList& points) {
        for (engine::Vec2 p : points) {
            least = {std::min(least.x, p.x), std::min(least.y, p.y)};
            most = {std::max(most.x, p.x), std::max(most.y, p.y)};
        }
    };
    widen(*country.pathPoints);
    for (const ExtraPath& piece : country.extraPathpoint) widen(*piece.pathPoints);
    if (least.x > most.x) return 0.0f;
    return std::min((most.x - least.x) * std::fabs(mapScale.x), (most.y - least.y) * std::fabs(mapScale.y));
}

}  // namespace

float fittedBorderSize(const Country& country, engine::Vec2 mapScale) {
    // The shader's border size is a share of the canvas width.
    const float widest = kBorderShareOfSide * smallerSide(country, mapScale) / engine::CanvasScaler::referenceSize.x;
    return std::min(country.BorderSize, widest);
}
