/*
 * Builds whole maps in a test scene and follows them from creation through recolouring, zooming,
 * hiding and showing. Creating a map fills the class-wide list of country records; the objects
 * themselves appear on the next frame. Later changes go through the handler: a test edits the
 * ownership codes or zombie flags, raises updateMapUI and runs a frame. The results are read from
 * the generated objects, found by name, so a frame must have run before any lookup.
 */
#include "map/generate_ui_mesh.h"

#include <gtest/gtest.h>

#include "engine/ui/text.h"
#include "map/control_map.h"
#include "map/generate_country_path.h"
#include "map_fixture.h"
#include "world/map.h"

namespace {

using engine::GameObject;

// Gives null while the map is not built. The two helpers below use the result unchecked, so they
// need a frame to have run first.
GameObject* countryObject(MapScene& s, const char* name) { return s.driver.find(std::string("Container/") + name); }

engine::Color fillOf(MapScene& s, const char* name) {
    return countryObject(s, name)->getComponent<GenerateCountryPath>()->material->fillColor;
}

float borderOf(MapScene& s, const char* name) {
    return countryObject(s, name)->getComponent<GenerateCountryPath>()->material->borderSize;
}

// The border shrinks on a country whose smaller side, at the map's scale (2.1 across, 1.1 down),
// is less than four of its widths (the width is a share of the 1080-wide canvas); the records keep
// their own sizes.
TEST(MapBuild, ASmallCountrysBorderShrinksSoThatItsFillShows) {
    MapScene s;
    s.createMap();
    s.driver.runFrames(1);
    struct Case {
        const char* country;
        float border;
    };
    // A border of 0.007 is 7.56 canvas units wide, so the threshold is four times that, 30.24.
    // Lebanon's 27 down become 29.7, just below it, and its border drops to a quarter of that
    // side: 7.425 / 1080 = 0.006875. Palestine's border is only 1.08 units wide, so its threshold
    // is 4.32 and it stays as it is.
    const Case cases[] = {
        {"Syria", 0.007f},                     // 82 down: the whole border
        {"Qatar", 0.007f},                     // 16 across, 33.6 units: just above four widths
        {"Palestine", 0.001f},                 // its own thin border
        {"Lebanon", 0.25f * 29.7f / 1080.0f},  // 27 down
        {"Kuwait", 0.25f * 29.7f / 1080.0f},   // 27 down
        {"Cyprus", 0.25f * 16.5f / 1080.0f},   // 15 down
        {"Bahrain", 0.25f * 8.4f / 1080.0f},   // 4 across
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.country);
        EXPECT_NEAR(borderOf(s, c.country), c.border, 1e-6f);
    }
    // The shrunken width goes to the material alone; the shared records must still hold the size
    // they were built with.
    for (const auto& record : GenerateUIMesh::countries)
        EXPECT_FLOAT_EQ(record->BorderSize, record->countryID == 2 ? 0.001f : 0.007f);
}

TEST(MapBuild, CounterAndFirstFrame) {
    MapScene s;
    GenerateUIMesh& map = s.createMap();
    // The counter stands at 140 once the records exist and reaches 180 when the first frame has
    // built the objects.
    EXPECT_EQ(GenerateUIMesh::loadCountriesNumber, 140);
    EXPECT_EQ(map.gameObject().childCount(), 0u);
    ASSERT_EQ(GenerateUIMesh::countries.size(), 18u);
    // Palestine (2) and Turkey (6) come after the other countries, and the grey lands (0) close
    // the list.
    const int order[] = {1, 3, 4, 5, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 2, 6, 0};
    for (std::size_t i = 0; i < 18; ++i) EXPECT_EQ(GenerateUIMesh::countries[i]->countryID, order[i]);
    s.driver.runFrames(1);
    EXPECT_EQ(GenerateUIMesh::loadCountriesNumber, 180);
    // One entry per record: the extra pieces hang beneath their country and are not counted.
    EXPECT_EQ(map.generatedObjects.size(), 18u);
    EXPECT_EQ(map.gameObject().child(0)->name(), "Panel");
    EXPECT_NE(s.driver.find("Turkey/Turkey ExtraPath0"), nullptr);
    // The outlines' y grows downwards and the canvas's upwards, hence the negative vertical scale.
    EXPECT_EQ(map.rect().localScale, (engine::Vec3{2.1f, -1.1f, 1}));
    EXPECT_FALSE(s.handler->updateMapUI);
    s.driver.runFrames(3);
    EXPECT_EQ(map.generatedObjects.size(), 18u);  // never built twice
}

// Beneath a screen not shown yet the map waits, and builds at its first showing.
TEST(MapBuild, CreatedHiddenBuildsWhenFirstShown) {
    MapScene s;
    GameObject& screen = s.driver.scene().root().createChild("Screen");
    screen.setActive(false);
    GenerateUIMesh& map = screen.createChild("Map").addComponent<GenerateUIMesh>(*s.handler);
    s.driver.runFrames(2);
    EXPECT_FALSE(s.driver.logContains("routine not started"));
    EXPECT_TRUE(map.generatedObjects.empty());
    screen.setActive(true);
    // Showing the screen does not build the map at once; that waits for the next frame.
    EXPECT_EQ(GenerateUIMesh::loadCountriesNumber, 140);
    s.driver.runFrames(1);
    EXPECT_EQ(map.generatedObjects.size(), 18u);
    screen.setActive(false);
    screen.setActive(true);
    s.driver.runFrames(2);
    EXPECT_EQ(map.generatedObjects.size(), 18u);  // shown again: not built twice
    EXPECT_FALSE(s.driver.logContains("routine not started"));
}

TEST(MapBuild, PlacedBySettingsBeforeItIsBuilt) {
    MapScene s;
    GameObject& holder = s.driver.scene().root().createChild("Holder");
    // While the holder is inactive the map does not start, which leaves time to set its position
    // and scale before the build reads them.
    holder.setActive(false);
    GenerateUIMesh& map = holder.createChild("Map").addComponent<GenerateUIMesh>(*s.handler);
    map.mapPosition = {540, -900};
    map.mapScale = {1.7f, -0.9f};
    holder.setActive(true);
    s.driver.runFrames(1);
    EXPECT_EQ(map.rect().anchoredPosition, (engine::Vec2{540, -900}));
    EXPECT_EQ(map.rect().localScale, (engine::Vec3{1.7f, -0.9f, 1}));
}

TEST(MapBuild, TheClassWideListDoesNotGrowWithEachMap) {
    MapScene s;
    s.createMap();
    s.createMap();
    // The list is shared by all maps, so a second one must replace the records: 18, not 36.
    EXPECT_EQ(GenerateUIMesh::countries.size(), 18u);
}

TEST(MapBuild, WithoutAGameOnlyTheGreyLands) {
    // The false argument sets the scene up without a game. With no ownership codes to read, no
    // country records are made.
    MapScene s(false);
    s.createMap();
    ASSERT_EQ(GenerateUIMesh::countries.size(), 1u);
    EXPECT_EQ(*GenerateUIMesh::countries[0]->name, "Europe");
    EXPECT_EQ(GenerateUIMesh::loadCountriesNumber, 140);
}

TEST(MapRecolour, OwnersZombiesAndLosses) {
    MapScene s;
    s.createMap();
    s.driver.runFrames(1);
    s.handler->relationsIDX[3] = 1006;   // Iran annexed by Turkey
    s.handler->relationsIDX[8] = 10002;  // Iraq lost
    s.handler->zombiesID[5] = 1;         // Syria held by the zombies
    // The changed codes have no effect on the map by themselves; this flag makes the next frame
    // apply them.
    s.handler->updateMapUI = true;
    s.driver.runFrames(1);
    EXPECT_EQ(fillOf(s, "Iran"), GenerateUIMesh::SetColorBasedOnHex("#B72424"));
    EXPECT_EQ(fillOf(s, "Iraq"), GenerateUIMesh::SetColorBasedOnHex("#54514C"));
    EXPECT_EQ(fillOf(s, "Syria"), GenerateUIMesh::SetColorBasedOnHex("#01130a"));
    EXPECT_EQ(s.driver.textOf("IranText"), " " + Map::CountryText(6));
    EXPECT_EQ(s.driver.textOf("IraqText"), " " + Map::OwnerCountryText(10002));
    // Zombies change the fill but not the name.
    EXPECT_EQ(s.driver.textOf("SyriaText"), " " + Map::CountryText(5));
    EXPECT_EQ(s.driver.textOf("BahrainText"), "");
    // The label colour stays as built; the grey lands take the no-owner grey.
    EXPECT_EQ(s.driver.find("IranText")->getComponent<engine::Text>()->color, engine::Color::black());
    EXPECT_EQ(fillOf(s, "Europe"), GenerateUIMesh::SetColorBasedOnHex("#54514C"));
    // An extra piece has a material of its own and must be recoloured together with its country.
    EXPECT_EQ(s.driver.find("Turkey ExtraPath0")->getComponent<GenerateCountryPath>()->material->fillColor,
              fillOf(s, "Turkey"));
}

TEST(MapLabels, ShownFromZoomThree) {
    MapScene s;
    GenerateUIMesh& map = s.createMap();
    s.driver.runFrames(1);
    engine::RectTransform& panel = map.gameObject().child(0)->rect();
    GameObject* label = s.driver.find("EgyptText");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->rect().anchoredPosition, (engine::Vec2{20, 317}));
    EXPECT_FALSE(label->activeSelf());
    // Without a place of its own a label sits at the mean of its pieces' centres.
    auto* pal = s.driver.find("Palestine");
    engine::Vec2 a = pal->getComponent<GenerateCountryPath>()->VertAverage();
    engine::Vec2 b = s.driver.find("Palestine ExtraPath0")->getComponent<GenerateCountryPath>()->VertAverage();
    // Both pieces weigh the same, although one has 4 points and the other 15.
    EXPECT_EQ(s.driver.find("PalestineText")->rect().anchoredPosition, (a + b) * 0.5f);
    ControlMap* zoom = map.gameObject().getComponent<ControlMap>();
    zoom->setEnabled(false);  // hold the scale still
    // The limit itself counts as zoomed in: 3.0 shows the label and 2.99 does not. The last step
    // checks that labels are hidden again on the way out.
    for (auto [scale, shown] : {std::pair{2.99f, false}, {3.0f, true}, {2.5f, false}}) {
        panel.localScale = {scale, scale, 0};
        s.driver.runFrames(1);
        EXPECT_EQ(label->activeSelf(), shown) << scale;
    }
}

TEST(MapPanel, HiddenWhileInactiveAndRecolouredOnReturn) {
    MapScene s;
    GenerateUIMesh& map = s.createMap();
    s.driver.runFrames(1);
    map.gameObject().setActive(false);
    // The panel itself is switched off, not merely hidden through its parent.
    EXPECT_FALSE(map.panel->activeSelf());
    map.gameObject().setActive(true);
    // Raised by the return alone, so that changes made while the map was hidden are painted.
    EXPECT_TRUE(s.handler->updateMapUI);
    s.driver.runFrames(2);
    EXPECT_TRUE(map.panel->activeSelf());
}

TEST(FillMesh, VerticesAndCentre) {
    // Used without a scene or a game object: the mesh depends on the points alone.
    GenerateCountryPath path;
    path.GenerateCountry(std::make_shared<PointList>(PointList{{0, 0}, {10, 0}, {10, 10}, {0, 10}}));
    EXPECT_EQ(path.VertAverage(), (engine::Vec2{5, 5}));
    EXPECT_EQ(path.mesh().vertices.size(), 4u);
    EXPECT_EQ(path.mesh().triangleCount(), 2u);
    // The vertices stay white; the country's colour is held in the material.
    EXPECT_EQ(path.mesh().colors.at(0), (engine::Color32{255, 255, 255, 255}));
    // A second call replaces the mesh instead of adding to it. Two points are kept as vertices but
    // give no triangle.
    path.GenerateCountry(std::make_shared<PointList>(PointList{{0, 0}, {1, 1}}));
    EXPECT_EQ(path.mesh().vertices.size(), 2u);
    EXPECT_EQ(path.mesh().triangleCount(), 0u);
}

}  // namespace
