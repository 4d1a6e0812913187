/*
 * Turns a country outline into a coloured mesh: the points become the vertices in their given
 * order, and ear clipping supplies the triangles.
 */
#include "map/generate_country_path.h"

#include <algorithm>
#include <cmath>

#include "map/ear_clipping.h"

namespace {

// Clamping first keeps the scaled value within a byte; 0.5 gives 127.5, which rounds to 128.
std::uint8_t channel(float v) {
    return static_cast<std::uint8_t>(std::nearbyint(std::clamp(v, 0.0f, 1.0f) * 255.0f));  // half to even
}

}  // namespace

void GenerateCountryPath::GenerateCountry(std::shared_ptr<PointList> paths) {
    pathPoints = std::move(paths);
    setMeshDirty();
}

engine::Vec2 GenerateCountryPath::VertAverage() const {
    float sx = 0, sy = 0;
    for (engine::Vec2 p : *pathPoints) {
        sx += p.x;
        sy += p.y;
    }
    auto n = static_cast<float>(pathPoints->size());
    // A piece without points averages to the origin instead of dividing by zero.
    return n > 0 ? engine::Vec2{sx / n, sy / n} : engine::Vec2{0, 0};
}

void GenerateCountryPath::populateMesh(engine::MeshData& mesh) const {
    const PointList& points = *pathPoints;
    engine::Color32 tint{channel(color.r), channel(color.g), channel(color.b), channel(color.a)};
    mesh.vertices.assign(points.begin(), points.end());
    mesh.colors.assign(points.size(), tint);
    mesh.indices = triangulateByEarClipping(points);
}
