#pragma once
// Draws MeshGraphics with SDL_RenderGeometry, standing in for the named shaders:
//   "UI/Default"             the mesh in its vertex colours, tinted by the graphic's colour;
//   "Map/CountryColorShader" the mesh filled with the material's fill colour, and a border of
//                            the material's border colour along the mesh's outer edges;
//   "Map/Gradient"           the object's rectangle with rounded corners (cornerRadius, in the
//                            object's units), shaded from gradientStart at its bottom edge to
//                            gradientEnd at its top edge in the object's own coordinates.
// Colours are read from the material at every draw, so recolouring never touches a mesh.
//
// Border width: borderSize is a fraction of the reference canvas width, drawn at that width
// whatever the object's scale (a zoomed map keeps thin borders), and never thinner than a pixel.
// Gradient colours may be given in 0..255 as design tools write them: when any of r, g, b is
// above 1 the three are divided by 255 (alpha stays as given).
#include <cstdint>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/backend/sdl/sdl_handles.h"
#include "engine/core/canvas.h"
#include "engine/core/draw_list.h"

namespace engine {
class MeshGraphic;
struct Material;
}  // namespace engine

namespace engine::sdl {

class MeshRenderer {
public:
    explicit MeshRenderer(SDL_Renderer* renderer) : renderer_(renderer) {}

    void draw(const MeshGraphic& graphic, const DrawItem& item, const CanvasScaler& canvas);
    void endFrame();

    // Edges used by exactly one triangle: the outline of a triangulated polygon.
    static std::vector<std::pair<std::uint32_t, std::uint32_t>> outerEdges(const std::vector<std::uint32_t>& indices);
    // Gradient colour components in 0..1 (see above).
    static Color normalizedGradientColor(Color c);

private:
    struct EdgeCache {
        std::vector<std::uint32_t> indices;  // what the edges were found from
        std::vector<std::pair<std::uint32_t, std::uint32_t>> edges;
        std::uint64_t lastUsed = 0;
    };

    // Append to the pending batch in vertices_/indices_; submit() draws and empties it.
    void appendFill(const MeshGraphic& graphic, const DrawItem& item, const CanvasScaler& canvas, Color tint);
    void appendBorder(const MeshGraphic& graphic, const DrawItem& item, const CanvasScaler& canvas, const Material& m);
    void submit();
    void drawGradient(const MeshGraphic& graphic, const DrawItem& item, const CanvasScaler& canvas, const Material& m);
    const std::vector<std::pair<std::uint32_t, std::uint32_t>>& edgesOf(const MeshGraphic& graphic);

    SDL_Renderer* renderer_;
    std::vector<SDL_Vertex> vertices_;  // reused between draws
    std::vector<int> indices_;
    std::vector<Vec2> outline_;
    std::unordered_map<const MeshGraphic*, EdgeCache> edges_;
    std::uint64_t frame_ = 0;
};

}  // namespace engine::sdl
