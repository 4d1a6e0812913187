// The drawing controls: text settings, sprites by name, raw textures and meshes.
#include <gtest/gtest.h>

#include <fstream>

#include "engine/ui/image.h"
#include "engine/ui/material.h"
#include "engine/ui/mesh_graphic.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/text.h"
#include "support/fakes/temp_folder.h"
#include "support/test_driver.h"

namespace engine {
namespace {

using testing::TempFolder;
using testing::TestDriver;
using A = TextAlignment;

// The table pairs left with right in both directions, so mirroring twice must give back the
// original, and the centre entries must map to themselves.
TEST(Text, MirroringSwapsLeftAndRightAndKeepsTheRow) {
    const std::pair<A, A> cases[] = {
        {A::UpperLeft, A::UpperRight},   {A::UpperCenter, A::UpperCenter},   {A::UpperRight, A::UpperLeft},
        {A::MiddleLeft, A::MiddleRight}, {A::MiddleCenter, A::MiddleCenter}, {A::MiddleRight, A::MiddleLeft},
        {A::LowerLeft, A::LowerRight},   {A::LowerCenter, A::LowerCenter},   {A::LowerRight, A::LowerLeft},
    };
    for (auto [from, to] : cases) {
        EXPECT_EQ(mirrored(from), to);
        // A fraction f becomes 1 - f: LowerLeft at 0 turns into LowerRight at 1. A centre has to
        // equal its own complement, which leaves 0.5 as its one possible value.
        EXPECT_FLOAT_EQ(horizontalFraction(to), 1 - horizontalFraction(from));
        EXPECT_FLOAT_EQ(verticalFraction(to), verticalFraction(from));
    }
    // The relations in the loop would also hold with an axis running the other way. These fixed
    // points pin the directions: 0 is left and bottom, 1 is top.
    EXPECT_FLOAT_EQ(horizontalFraction(A::LowerLeft), 0);
    EXPECT_FLOAT_EQ(verticalFraction(A::LowerLeft), 0);
    EXPECT_FLOAT_EQ(verticalFraction(A::UpperCenter), 1);
}

TEST(Text, ShowsExactlyWhatIsSetAndLetsPointerHitsThrough) {
    Text t;
    // The tags, the ampersand and the unclosed colour tag must come back from text() unchanged,
    // with nothing parsed or escaped.
    t.setText("<b>Kestrel</b> & <color=red>");
    EXPECT_EQ(t.text(), "<b>Kestrel</b> & <color=red>");
    EXPECT_FALSE(t.raycastTarget);
    // The constructor that takes a string must turn hits off just as the default one does.
    EXPECT_FALSE(Text("x").raycastTarget);
}

// A file with just the PNG header, which is all the resources read.
void writePng(const std::filesystem::path& file, std::uint32_t width, std::uint32_t height) {
    // An ofstream does not create missing folders, so the parent has to exist before the file is
    // opened.
    std::filesystem::create_directories(file.parent_path());
    // The length is given because the literal holds zero bytes, at which a plain C string would
    // end. The 16 bytes are the 8-byte signature, the 4-byte chunk length 0x0d (13) and the 4-byte
    // chunk type.
    std::string bytes("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
    // PNG stores numbers with the highest byte first, so the shift starts at 24: a width of 200 is
    // written as 00 00 00 C8.
    for (std::uint32_t v : {width, height})
        for (int shift = 24; shift >= 0; shift -= 8) bytes.push_back(static_cast<char>((v >> shift) & 0xFF));
    // The two sizes take 8 of the 13 bytes that the chunk length declares, and these five complete
    // it.
    bytes.append(5, '\0');
    // The temporary stream is destroyed at the end of the statement, which flushes and closes the
    // file before anything reads it. Binary mode keeps the newlines in the signature from being
    // translated.
    std::ofstream(file, std::ios::binary) << bytes;
}

TEST(Image, ResolvesSpritesByNameThroughTheResources) {
    TempFolder assets;
    writePng(assets / "sprites/wide.png", 200, 100);
    writePng(assets / "sprites/tall.png", 30, 60);
    // The files are written before the driver is given the folder, and the folder is declared
    // first so that it outlives the driver.
    TestDriver driver(assets.path());
    Image* early = nullptr;
    Image* late = nullptr;
    driver.loadScene([&](Scene& s) {
        // The name differs from sprites/wide.png in letter case and has an extra folder in the
        // middle, yet it must lead to that file. The name is passed at construction here, while
        // the other image gets its name after loading.
        early = &s.root().createChild("Early").addComponent<Image>("Sprites/drawable-xxxhdpi/wide");
        late = &s.root().createChild("Late").addComponent<Image>();
    });
    ASSERT_NE(early->texture(), nullptr);
    EXPECT_EQ(early->texture()->width, 200);
    EXPECT_EQ(early->texture()->height, 100);
    EXPECT_EQ(late->texture(), nullptr);

    late->setSprite("tall");
    ASSERT_NE(late->texture(), nullptr);
    EXPECT_EQ(late->spriteName(), "tall");
    EXPECT_EQ(late->texture()->height, 60);

    // A failed lookup must drop the texture of "tall" rather than keep showing it. The name stays
    // as set, and the log mentions it so the missing sprite can be traced.
    late->setSprite("nowhere");
    EXPECT_EQ(late->texture(), nullptr);
    EXPECT_EQ(late->spriteName(), "nowhere");
    EXPECT_TRUE(driver.logContains("nowhere"));
    late->setSprite("");
    EXPECT_EQ(late->texture(), nullptr);

    // A copy shares the looked-up texture rather than looking it up again.
    GameObject& copy = driver.object("Early").cloneInto(driver.scene().root());
    // The pointers are compared, not the sizes, so an equal but separate texture would fail.
    EXPECT_EQ(copy.getComponent<Image>()->texture(), early->texture());
}

TEST(Image, PreserveAspectFitsTheTextureCentredInTheRectangle) {
    TempFolder assets;
    writePng(assets / "sprites/wide.png", 200, 100);
    TestDriver driver(assets.path());
    Image* image = nullptr;
    driver.loadScene([&](Scene& s) { image = &s.root().createChild("Flag").addComponent<Image>("wide"); });
    const Rect square{10, 20, 100, 100};
    // preserveAspect is off by default, so the rectangle comes back as given and the picture is
    // stretched to it.
    EXPECT_EQ(image->drawRect(square), square);
    image->preserveAspect = true;
    // The texture's aspect is 200 / 100 = 2, so a width of 100 allows a height of 50. The 50 left
    // over is split evenly, which moves y from 20 to 45.
    EXPECT_EQ(image->drawRect(square), (Rect{10, 45, 100, 50}));
    // Here the height is the limit: 100 * 2 gives a width of 200, and half of the remaining 200
    // becomes the left offset of 100.
    EXPECT_EQ(fitAspect({0, 0, 400, 100}, 2.0f), (Rect{100, 0, 200, 100}));
    // An aspect of zero gives no shape to fit, so the rectangle is returned whole.
    EXPECT_EQ(fitAspect({0, 0, 400, 100}, 0.0f), (Rect{0, 0, 400, 100}));
}

TEST(RawImage, ReportsItsTextureSizeAndShowsAllOfItByDefault) {
    RawImage raw;
    // With no texture the size is zero, so callers can ask for it without checking for null first.
    EXPECT_EQ(raw.textureSize(), (Vec2{0, 0}));
    EXPECT_EQ(raw.uvRect, (Rect{0, 0, 1, 1}));
    raw.setTexture(std::make_shared<const Texture>(Texture{"flags", {}, 64, 32}));
    EXPECT_EQ(raw.textureSize(), (Vec2{64, 32}));
    raw.setTexture(nullptr);
    EXPECT_EQ(raw.textureSize(), (Vec2{0, 0}));
}

// A square whose geometry is counted each time it is built.
class CountedSquare : public ComponentOf<CountedSquare, MeshGraphic> {
public:
    // The counter belongs to the test because populateMesh is const and could not change a plain
    // member. It must be set before the first build, which dereferences it unchecked.
    int* builds = nullptr;
    float side = 10;

protected:
    void populateMesh(MeshData& mesh) const override {
        ++*builds;
        mesh.vertices = {{0, 0}, {side, 0}, {side, side}, {0, side}};
        // The two triangles share the diagonal from vertex 0 to vertex 2, so four vertices are
        // enough.
        mesh.indices = {0, 1, 2, 0, 2, 3};
    }
};

TEST(MeshGraphic, BuildsItsMeshOnceUntilMarkedDirtyAndSharesItsMaterial) {
    TestDriver driver;
    int builds = 0;
    CountedSquare* a = nullptr;
    CountedSquare* b = nullptr;
    driver.loadScene([&](Scene& s) {
        auto shared = std::make_shared<Material>();
        shared->shader = shaders::countryColor;
        for (auto** square : {&a, &b}) {
            *square = &s.root().createChild("Square").addComponent<CountedSquare>();
            (*square)->builds = &builds;
            (*square)->material = shared;
        }
    });
    driver.runFrames(2);
    EXPECT_EQ(a->mesh().triangleCount(), 2u);
    EXPECT_EQ(a->mesh().vertices[2], (Vec2{10, 10}));
    // Both squares count into the same variable, so 1 means that a was built when its mesh was
    // asked for, while b went through the same two frames without being built.
    EXPECT_EQ(builds, 1);

    a->material->fillColor = Color::rgb8(200, 30, 30);  // recolouring rebuilds nothing
    // Both squares hold the same Material through a shared pointer, so a change made through one
    // is seen through the other.
    EXPECT_EQ(b->material->fillColor, Color::rgb8(200, 30, 30));
    EXPECT_EQ(a->mesh().triangleCount(), 2u);
    EXPECT_EQ(builds, 1);

    a->side = 20;
    // side is a plain field and changing it notifies nobody, so the mesh has to be marked by hand.
    // Marking it twice still leads to a single rebuild at the next mesh() call, and the second
    // read reuses the result, bringing the count to 2.
    a->setMeshDirty();
    a->setMeshDirty();
    EXPECT_EQ(a->mesh().vertices[2], (Vec2{20, 20}));
    EXPECT_EQ(a->mesh().vertices[2], (Vec2{20, 20}));
    EXPECT_EQ(builds, 2);
}

TEST(MeshGraphic, AStaticMeshIsDrawnAsGivenAndCopiedWithItsObject) {
    TestDriver driver;
    driver.loadScene([](Scene& s) {
        auto& tri = s.root().createChild("Tri").addComponent<StaticMeshGraphic>(
            std::vector<Vec2>{{0, 0}, {5, 0}, {0, 5}}, std::vector<std::uint32_t>{0, 1, 2},
            std::vector<Color32>{{255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}});
        tri.material = std::make_shared<Material>();
    });
    auto& tri = *driver.object("Tri").getComponent<StaticMeshGraphic>();
    EXPECT_TRUE(tri.mesh().valid());
    EXPECT_EQ(tri.mesh().colors[1], (Color32{0, 255, 0, 255}));

    // The copy is made before the original's mesh is replaced, so its single triangle shows that
    // it owns its geometry. The material is still the same object in both.
    auto& copy = *driver.object("Tri").cloneInto(driver.scene().root()).getComponent<StaticMeshGraphic>();
    tri.setMesh({{0, 0}, {1, 0}, {1, 1}, {0, 1}}, {0, 1, 2, 0, 2, 3});
    EXPECT_EQ(tri.mesh().triangleCount(), 2u);
    EXPECT_EQ(copy.mesh().triangleCount(), 1u);
    EXPECT_EQ(copy.material, tri.material);
}

TEST(MeshData, IsValidOnlyWithWholeTrianglesInRangeAndOneColourPerVertexIfAny) {
    // The braces fill MeshData in the order vertices, colours, indices. An empty colour list is
    // allowed, but two colours for three vertices are not. Index 3 is out of range because three
    // vertices end at index 2.
    struct Case {
        const char* name;
        MeshData mesh;
        bool valid;
    } cases[] = {
        {"empty", {}, true},
        {"one triangle", {{{0, 0}, {1, 0}, {0, 1}}, {}, {0, 1, 2}}, true},
        {"index out of range", {{{0, 0}, {1, 0}, {0, 1}}, {}, {0, 1, 3}}, false},
        {"partial triangle", {{{0, 0}, {1, 0}, {0, 1}}, {}, {0, 1}}, false},
        {"too few colours", {{{0, 0}, {1, 0}, {0, 1}}, {{}, {}}, {0, 1, 2}}, false},
        {"colours for all", {{{0, 0}, {1, 0}, {0, 1}}, {{}, {}, {}}, {0, 1, 2}}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.mesh.valid(), c.valid);
    }
}

TEST(Material, KnowsTheShadersTheBackendsDraw) {
    for (auto name : {"UI/Default", "Map/CountryColorShader", "Map/Gradient"}) EXPECT_TRUE(isKnownShader(name)) << name;
    // These names rule out looser matching: "Map/Gradients" would pass a prefix test and
    // "map/gradient" a test that ignores case.
    for (auto name : {"", "Map/Gradients", "map/gradient", "Custom/Glow"}) EXPECT_FALSE(isKnownShader(name)) << name;
    EXPECT_EQ(Material{}.shader, shaders::uiDefault);
}

}  // namespace
}  // namespace engine
