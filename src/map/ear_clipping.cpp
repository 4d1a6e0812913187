/*
 * Cuts a polygon into triangles by removing one convex corner at a time from a ring of vertex
 * indices. doubleSignedArea tells which way the outline runs, and the ring is turned anticlockwise
 * so that the sign tests in cross and inTriangle hold. The work can grow with the cube of the
 * point count.
 */
#include "map/ear_clipping.h"

#include <cstddef>

namespace {

using engine::Vec2;

// Positive when c lies left of the line from a to b, zero when the three are in line. The
// coordinates are widened before subtracting to keep precision.
double cross(Vec2 a, Vec2 b, Vec2 c) {
    return (static_cast<double>(b.x) - a.x) * (static_cast<double>(c.y) - a.y) -
           (static_cast<double>(b.y) - a.y) * (static_cast<double>(c.x) - a.x);
}

// p inside or on the triangle abc, given anticlockwise.
bool inTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
    return cross(a, b, p) >= 0 && cross(b, c, p) >= 0 && cross(c, a, p) >= 0;
}

}  // namespace

double doubleSignedArea(const std::vector<Vec2>& points) {
    double sum = 0;
    for (std::size_t i = 0, n = points.size(); i < n; ++i) {
        Vec2 a = points[i], b = points[(i + 1) % n];
        // The points (0,0), (1,0), (0,1) sum to 1, twice their area of 0.5.
        sum += static_cast<double>(a.x) * b.y - static_cast<double>(b.x) * a.y;
    }
    return sum;
}

std::vector<std::uint32_t> triangulateByEarClipping(const std::vector<Vec2>& points) {
    std::vector<std::uint32_t> out;
    if (points.size() < 3) return out;
    // Work anticlockwise; the indices still name the caller's order.
    std::vector<std::uint32_t> ring(points.size());
    for (std::size_t i = 0; i < ring.size(); ++i) ring[i] = static_cast<std::uint32_t>(i);
    bool reversed = doubleSignedArea(points) < 0;
    if (reversed) ring = std::vector<std::uint32_t>(ring.rbegin(), ring.rend());

    auto isEar = [&](std::size_t i, bool allowFlat) {
        std::size_t n = ring.size();
        Vec2 a = points[ring[(i + n - 1) % n]], b = points[ring[i]], c = points[ring[(i + 1) % n]];
        double turn = cross(a, b, c);
        // A negative turn is a reflex corner, whose triangle would lie outside the polygon.
        if (turn < 0 || (turn == 0 && !allowFlat)) return false;
        if (turn == 0) return true;  // a flat corner covers no area: safe to drop
        for (std::size_t k = 0; k < n; ++k) {
            Vec2 p = points[ring[k]];
            if (k == i || k == (i + n - 1) % n || k == (i + 1) % n) continue;
            if (p == a || p == b || p == c) continue;  // a vertex repeated at a corner blocks nothing
            if (inTriangle(p, a, b, c)) return false;
        }
        return true;
    };

    while (ring.size() > 3) {
        std::size_t n = ring.size();
        // n stands for no ear found yet and also ends both searches.
        std::size_t ear = n;
        for (std::size_t i = 0; i < n && ear == n; ++i)
            if (isEar(i, false)) ear = i;
        // Flat corners are taken only when no proper ear is left; they add a triangle of zero area
        // but let the clipping go on.
        for (std::size_t i = 0; i < n && ear == n; ++i)
            if (isEar(i, true)) ear = i;
        if (ear == n) return out;  // crossing edges: keep what was found
        out.push_back(ring[(ear + n - 1) % n]);
        out.push_back(ring[ear]);
        out.push_back(ring[(ear + 1) % n]);
        // Each round emits one triangle and drops one vertex, so five points clipped to the end
        // give two triangles here and a third below.
        ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(ear));
    }
    out.insert(out.end(), ring.begin(), ring.end());
    return out;
}
