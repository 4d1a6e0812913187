/*
 * Builds triangles for a mesh graphic in a shared vertex and index batch and hands them to SDL in
 * at most one call per draw. draw() empties the batch and picks a path by the material's shader;
 * that path appends vertices already in window pixels and already tinted, and submit() sends them.
 * Border outlines are found from the mesh's triangles and cached per graphic between frames.
 * endFrame() advances the counter that the cache's ages are measured in, so it has to run once a
 * frame for old entries to be dropped.
 */
#include "engine/backend/sdl/mesh_renderer.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>

#include "engine/core/game_object.h"
#include "engine/ui/material.h"
#include "engine/ui/mesh_graphic.h"

namespace engine::sdl {

namespace {

// Steps per quarter circle. Both ends of each arc are included, so a rounded rectangle has 4 * (8
// + 1) = 36 outline points.
constexpr int kCornerSegments = 8;

// Clamped before the cast, since a value above 1 wouldn't fit in eight bits.
Uint8 channel(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

SDL_Color toSdl(Color c) { return {channel(c.r), channel(c.g), channel(c.b), channel(c.a)}; }

Color lerp(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

SDL_FPoint toPixels(const DrawItem& item, const CanvasScaler& canvas, Vec2 own) {
    Vec2 p = canvas.canvasToWindow(item.transform.apply(own));
    return {p.x, p.y};
}

}  // namespace

Color MeshRenderer::normalizedGradientColor(Color c) {
    // {255, 128, 0} becomes about {1, 0.5, 0}, while {1, 1, 1} has nothing above 1 and stays
    // white.
    if (c.r > 1.0f || c.g > 1.0f || c.b > 1.0f)
        return {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, std::clamp(c.a, 0.0f, 1.0f)};
    return c;
}

// Counts each edge whatever its direction and keeps those seen once, in order of first appearance.
// For triangles 0 1 2 and 0 2 3 the shared edge 2-0 counts twice and drops out, leaving 0-1, 1-2,
// 2-3 and 3-0.
std::vector<std::pair<std::uint32_t, std::uint32_t>> MeshRenderer::outerEdges(
    const std::vector<std::uint32_t>& indices) {
    std::map<std::pair<std::uint32_t, std::uint32_t>, int> uses;
    std::vector<std::pair<std::uint32_t, std::uint32_t>> order;
    for (std::size_t t = 0; t + 2 < indices.size(); t += 3) {
        for (int e = 0; e < 3; ++e) {
            std::uint32_t a = indices[t + static_cast<std::size_t>(e)],
                          b = indices[t + static_cast<std::size_t>((e + 1) % 3)];
            if (a == b) continue;
            // Ordering the ends makes 2-0 and 0-2 the same key.
            auto key = std::minmax(a, b);
            if (uses[key]++ == 0) order.emplace_back(a, b);
        }
    }
    std::erase_if(order, [&](const auto& e) { return uses[std::minmax(e.first, e.second)] != 1; });
    return order;
}

// The result refers into the cache, where endFrame() may erase it, so it is for use within the
// current draw only.
const std::vector<std::pair<std::uint32_t, std::uint32_t>>& MeshRenderer::edgesOf(const MeshGraphic& graphic) {
    const MeshData& mesh = graphic.mesh();
    EdgeCache& cache = edges_[&graphic];
    cache.lastUsed = frame_;
    // Another graphic may reuse a freed address, and a rebuilt mesh may change its triangles.
    if (cache.indices != mesh.indices) {
        cache.indices = mesh.indices;
        cache.edges = outerEdges(mesh.indices);
    }
    return cache.edges;
}

void MeshRenderer::appendFill(const MeshGraphic& graphic, const DrawItem& item, const CanvasScaler& canvas,
                              Color tint) {
    const MeshData& mesh = graphic.mesh();
    // Below, a colour is read for each vertex and the indices are passed on unchecked, so both
    // rely on this test.
    if (mesh.indices.empty() || !mesh.valid()) return;
    // Taken before the vertices are appended: with 10 already queued, the mesh's index 2 becomes
    // 12.
    int base = static_cast<int>(vertices_.size());
    const SDL_Color flat = toSdl(tint);  // most meshes carry no vertex colours
    for (std::size_t i = 0; i < mesh.vertices.size(); ++i) {
        SDL_Color c = flat;
        if (!mesh.colors.empty()) {
            const Color32& v = mesh.colors[i];
            c = toSdl(tint * Color::rgb8(v.r, v.g, v.b, v.a));
        }
        vertices_.push_back(SDL_Vertex{toPixels(item, canvas, mesh.vertices[i]), c, SDL_FPoint{0, 0}});
    }
    for (std::uint32_t index : mesh.indices) indices_.push_back(base + static_cast<int>(index));
}

void MeshRenderer::appendBorder(const MeshGraphic& graphic, const DrawItem& item, const CanvasScaler& canvas,
                                const Material& m) {
    if (m.borderSize <= 0.0f || m.borderColor.a <= 0.0f) return;
    const MeshData& mesh = graphic.mesh();
    if (!mesh.valid()) return;
    const auto& edges = edgesOf(graphic);
    if (edges.empty()) return;
    // If the reference width were 1000, a borderSize of 0.002 at scale 1.5 would give 3 pixels; at
    // scale 0.3 it would give 0.6, raised to 1.
    float width = std::max(1.0f, m.borderSize * CanvasScaler::referenceSize.x * canvas.scale());
    float half = width * 0.5f;
    SDL_Color color = toSdl(m.borderColor * graphic.color);
    for (const auto& [a, b] : edges) {
        SDL_FPoint p = toPixels(item, canvas, mesh.vertices[a]);
        SDL_FPoint q = toPixels(item, canvas, mesh.vertices[b]);
        float dx = q.x - p.x, dy = q.y - p.y;
        float len = std::sqrt(dx * dx + dy * dy);
        // Two vertices can land on the same spot, and dividing by a zero length would spoil the
        // corners.
        if (len <= 0.0f) continue;
        // Each edge as a quad, stretched by half the width at both ends to close the corners.
        float ux = dx / len * half, uy = dy / len * half;
        // u runs along the edge and n across it, both half a width long. For an edge from (0, 0)
        // to (10, 0) and a width of 2, the corners are (-1, 1), (11, 1), (11, -1) and (-1, -1).
        float nx = -uy, ny = ux;
        int base = static_cast<int>(vertices_.size());
        const SDL_FPoint corners[4] = {{p.x - ux + nx, p.y - uy + ny},
                                       {q.x + ux + nx, q.y + uy + ny},
                                       {q.x + ux - nx, q.y + uy - ny},
                                       {p.x - ux - nx, p.y - uy - ny}};
        for (const SDL_FPoint& c : corners) vertices_.push_back(SDL_Vertex{c, color, SDL_FPoint{0, 0}});
        for (int i : {0, 1, 2, 0, 2, 3}) indices_.push_back(base + i);
    }
}

void MeshRenderer::submit() {
    if (!indices_.empty())
        SDL_RenderGeometry(renderer_, nullptr, vertices_.data(), static_cast<int>(vertices_.size()), indices_.data(),
                           static_cast<int>(indices_.size()));
    vertices_.clear();
    indices_.clear();
}

void MeshRenderer::drawGradient(const MeshGraphic& graphic, const DrawItem& item, const CanvasScaler& canvas,
                                const Material& m) {
    Rect own = graphic.gameObject().localRect();
    if (own.empty()) return;
    Color start = normalizedGradientColor(m.gradientStart) * graphic.color;
    Color end = normalizedGradientColor(m.gradientEnd) * graphic.color;
    // At most half the shorter side, or neighbouring arcs would overlap: 40 on a 100 by 50
    // rectangle becomes 25.
    float radius = std::clamp(m.cornerRadius, 0.0f, std::min(own.width, own.height) * 0.5f);

    // The outline: four corner arcs (or sharp corners), as a fan around the centre.
    std::vector<Vec2>& outline = outline_;
    outline.clear();
    // Corner c's arc starts at c * 90 degrees, so the centres must go top right, top left, bottom
    // left, bottom right.
    const Vec2 centres[4] = {{own.xMax() - radius, own.yMax() - radius},
                             {own.x + radius, own.yMax() - radius},
                             {own.x + radius, own.y + radius},
                             {own.xMax() - radius, own.y + radius}};
    int segments = radius > 0.0f ? kCornerSegments : 0;
    for (int c = 0; c < 4; ++c) {
        for (int s = 0; s <= segments; ++s) {
            // For c = 1 and s = 4 of 8 this is 1.5 * 90 = 135 degrees, the middle of the top left
            // arc. The max avoids dividing by zero for sharp corners.
            float angle = (static_cast<float>(c) + static_cast<float>(s) / static_cast<float>(std::max(segments, 1))) *
                          std::numbers::pi_v<float> * 0.5f;
            outline.push_back({centres[c].x + std::cos(angle) * radius, centres[c].y + std::sin(angle) * radius});
            if (segments == 0) break;
        }
    }
    // The colour changes linearly with height alone, so blending across the fan's triangles gives
    // the right shade without more inner vertices.
    auto colorAt = [&](Vec2 p) { return toSdl(lerp(start, end, (p.y - own.y) / own.height)); };
    vertices_.clear();
    indices_.clear();
    Vec2 centre = own.center();
    vertices_.push_back(SDL_Vertex{toPixels(item, canvas, centre), colorAt(centre), SDL_FPoint{0, 0}});
    for (Vec2 p : outline) vertices_.push_back(SDL_Vertex{toPixels(item, canvas, p), colorAt(p), SDL_FPoint{0, 0}});
    int n = static_cast<int>(outline.size());
    for (int i = 0; i < n; ++i) {
        indices_.push_back(0);
        indices_.push_back(1 + i);
        // The modulo closes the fan: with four outline points the last triangle is 0, 4, 1.
        indices_.push_back(1 + (i + 1) % n);
    }
    submit();
}

void MeshRenderer::draw(const MeshGraphic& graphic, const DrawItem& item, const CanvasScaler& canvas) {
    const Material* m = graphic.material.get();
    vertices_.clear();
    indices_.clear();
    if (m && m->shader == shaders::gradient) {
        drawGradient(graphic, item, canvas, *m);
        return;
    }
    // Fill and border go to the renderer as one batch; the border's triangles come last, on top.
    if (m && m->shader == shaders::countryColor) {
        appendFill(graphic, item, canvas, m->fillColor * graphic.color);
        appendBorder(graphic, item, canvas, *m);
    } else {
        appendFill(graphic, item, canvas, graphic.color);
    }
    submit();
}

void MeshRenderer::endFrame() {
    ++frame_;
    // Every 120 frames, entries idle for longer than that go: at frame 240 one last used at 119 is
    // dropped and one from 120 stays. The keys are only compared as addresses, so the graphic may
    // be long gone.
    if (frame_ % 120 == 0) std::erase_if(edges_, [&](const auto& e) { return e.second.lastUsed + 120 < frame_; });
}

}  // namespace engine::sdl
