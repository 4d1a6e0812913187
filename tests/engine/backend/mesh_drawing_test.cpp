// Meshes in the window: the fill of the material's colour, recolouring without a rebuild, the
// border, the rounded gradient and the clip of a masked subtree.
#include <gtest/gtest.h>

#include "engine/backend/sdl/mesh_renderer.h"
#include "engine/backend/window_fixture.h"
#include "engine/core/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/material.h"
#include "engine/ui/mesh_graphic.h"

namespace engine {
namespace {

using testing::near;

// These scenes have no background of their own, so a point that no shape covers reads as black.
const SDL_Color black{0, 0, 0, 255};

// A square outline made of two triangles, counting its rebuilds.
class CountingSquare : public ComponentOf<CountingSquare, MeshGraphic> {
public:
    // Mutable because populateMesh is const, yet has to count its calls.
    mutable int builds = 0;

protected:
    void populateMesh(MeshData& mesh) const override {
        ++builds;
        // The square is 200 units wide around its own centre. Its two triangles share the edge
        // from vertex 0 to vertex 2, which the border must leave out.
        mesh.vertices = {{-100, -100}, {100, -100}, {100, 100}, {-100, 100}};
        mesh.indices = {0, 1, 2, 0, 2, 3};
    }
};

// The material is shared by pointer, so a test can keep it and change a colour after the scene has
// been loaded.
std::shared_ptr<Material> countryMaterial(Color fill) {
    auto m = std::make_shared<Material>();
    m->shader = std::string(shaders::countryColor);
    m->fillColor = fill;
    return m;
}

class MeshDrawing : public testing::WindowTest {};

TEST_F(MeshDrawing, RecolouringChangesTheFillWithoutRebuildingTheMesh) {
    auto material = countryMaterial(Color::rgb8(200, 0, 0));
    load([&](Scene& s) {
        GameObject& o = s.root().createChild("Country");
        o.rect().anchorAt({0, 0}, {200, 200}, {540, 960});
        o.addComponent<CountingSquare>().material = material;
    });
    frame();
    auto* square = engine_->scene()->find("Country")->getComponent<CountingSquare>();
    EXPECT_TRUE(near(at({540, 960}), {200, 0, 0, 255}));
    // Only the material changes between the two frames. The new colour must show while the build
    // count stays at 1, which proves the fill is not stored in the mesh.
    material->fillColor = Color::rgb8(0, 0, 200);
    frame();
    EXPECT_TRUE(near(at({540, 960}), {0, 0, 200, 255}));
    EXPECT_EQ(square->builds, 1);
}

TEST_F(MeshDrawing, TheBorderFollowsTheOutlineOnly) {
    auto material = countryMaterial(Color::rgb8(0, 200, 0));
    material->borderColor = Color::rgb8(255, 255, 0);
    material->borderSize = 0.01f;  // 10.8 canvas units
    load([&](Scene& s) {
        GameObject& o = s.root().createChild("Country");
        o.rect().anchorAt({0, 0}, {200, 200}, {540, 960});
        o.addComponent<CountingSquare>().material = material;
    });
    frame();
    // The square covers x 440 to 640 and y 860 to 1060, so 441 and 1059 lie one unit inside its
    // edges, well within the border of 10.8.
    EXPECT_TRUE(near(at({441, 960}), {255, 255, 0, 255})) << "left edge";
    EXPECT_TRUE(near(at({540, 1059}), {255, 255, 0, 255})) << "top edge";
    // The centre lies on the edge shared by both triangles, so the fill colour here also shows
    // that this edge gets no border.
    EXPECT_TRUE(near(at({540, 960}), {0, 200, 0, 255})) << "inside";
    EXPECT_TRUE(near(at({520, 980}), {0, 200, 0, 255})) << "on the inner diagonal: no border";
    EXPECT_TRUE(near(at({420, 960}), black)) << "outside";
}

TEST_F(MeshDrawing, TheGradientBackgroundHasRoundedCornersAndTwoColours) {
    auto material = std::make_shared<Material>();
    material->shader = std::string(shaders::gradient);
    material->gradientStart = {51, 152, 204, 1};  // as the map gives them, in 0..255
    material->gradientEnd = {37, 78, 181, 1};
    material->cornerRadius = 60;
    load([&](Scene& s) {
        GameObject& o = s.root().createChild("Map");
        // The rectangle covers x 240 to 840 and y 660 to 1260. The colour probes sit 5 units
        // inside the bottom and top edges, where the gradient has already moved a little, hence
        // the wider tolerance.
        o.rect().anchorAt({0, 0}, {600, 600}, {540, 960});
        o.addComponent<StaticMeshGraphic>().material = material;
    });
    frame();
    EXPECT_TRUE(near(at({540, 665}), {51, 152, 204, 255}, 10)) << "bottom edge: start colour";
    EXPECT_TRUE(near(at({540, 1255}), {37, 78, 181, 255}, 10)) << "top edge: end colour";
    // The arc of this corner is centred on (300, 720) with radius 60. The point (244, 664) is
    // about 79 units from it and so cut off, while (300, 700) is 20 units away and filled.
    EXPECT_TRUE(near(at({244, 664}), black)) << "outside the rounded corner";
    EXPECT_FALSE(near(at({300, 700}), black)) << "inside near the corner";
}

TEST_F(MeshDrawing, AMaskClipsItsSubtree) {
    load([&](Scene& s) {
        GameObject& panel = s.root().createChild("Panel");
        panel.rect().anchorAt({0, 0}, {200, 200}, {540, 960});
        panel.addComponent<Image>().color = Color::rgb8(0, 0, 90);
        panel.addComponent<Mask>();
        GameObject& country = panel.createChild("Country");
        // The country is centred on x 640 and covers 540 to 740, while the panel covers 440 to
        // 640. So x 600 lies in both, 680 only in the country and 460 only in the panel.
        country.rect().anchorAt({0.5f, 0.5f}, {200, 200}, {100, 0});  // half of it beyond the panel
        country.addComponent<CountingSquare>().material = countryMaterial(Color::rgb8(200, 0, 0));
    });
    frame();
    EXPECT_TRUE(near(at({600, 960}), {200, 0, 0, 255})) << "inside the mask";
    EXPECT_TRUE(near(at({680, 960}), black)) << "beyond the mask";
    EXPECT_TRUE(near(at({460, 960}), {0, 0, 90, 255})) << "the mask's own image";
}

TEST(MeshOutline, OuterEdgesAreThoseOfOneTriangle) {
    // Edge 0-2 belongs to both triangles and drops out, which leaves 0-1, 1-2, 2-3 and 3-0.
    auto edges = sdl::MeshRenderer::outerEdges({0, 1, 2, 0, 2, 3});
    EXPECT_EQ(edges.size(), 4u);
    for (auto [a, b] : edges) EXPECT_FALSE((a == 0 && b == 2) || (a == 2 && b == 0));
    EXPECT_TRUE(sdl::MeshRenderer::outerEdges({}).empty());
}

TEST(MeshOutline, GradientColoursInByteRangeAreScaled) {
    // Red, green and blue are divided by 255 but alpha is not: it is already 1 and must stay so. A
    // colour within 0 to 1 comes back unchanged.
    Color c = sdl::MeshRenderer::normalizedGradientColor({51, 152, 204, 1});
    EXPECT_FLOAT_EQ(c.r, 51 / 255.0f);
    EXPECT_FLOAT_EQ(c.a, 1.0f);
    EXPECT_EQ(sdl::MeshRenderer::normalizedGradientColor({0.2f, 0.5f, 1, 0.5f}), (Color{0.2f, 0.5f, 1, 0.5f}));
}

}  // namespace
}  // namespace engine
