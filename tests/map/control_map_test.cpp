/*
 * Drives the zoom and pan of a built map, through direct drag calls and held keypad keys, and
 * reads the results from the panel's transform. Scale and pan belong together: the scale sets how
 * far the panel may move, so a smaller scale must also pull an existing pan back.
 */
#include "map/control_map.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "map_fixture.h"

namespace {

struct ZoomScene : MapScene {
    ControlMap* zoom = nullptr;
    engine::RectTransform* panel = nullptr;
    // The frame has to run before the panel is fetched, because the map has no children until its
    // first frame.
    ZoomScene() {
        createMap();
        driver.runFrames(1);
        zoom = map->gameObject().getComponent<ControlMap>();
        panel = &map->gameObject().child(0)->rect();
    }
};

TEST(ControlMap, DragIsClampedToTheZoomedContent) {
    ZoomScene s;
    s.zoom->DragHandler({500, 500});
    EXPECT_EQ(s.panel->anchoredPosition, (engine::Vec2{0, 0}));
    s.panel->localScale = {2, 2, 0};
    s.zoom->DragHandler({1000, 1000});
    // At scale 1 there is no room to move; at scale 2 the room is half the map's size each way.
    // The y sign turns because the map is drawn with a negative vertical scale.
    EXPECT_EQ(s.panel->anchoredPosition, (engine::Vec2{305, -305}));
}

// The main screen sets the map's size after the map is built; the limits follow it.
TEST(ControlMap, TheDragLimitsFollowAMapResizedAfterTheBuild) {
    ZoomScene s;
    s.map->mapSize = {1000, 400};
    s.panel->localScale = {2, 2, 0};
    s.zoom->DragHandler({1000, 1000});
    EXPECT_EQ(s.panel->anchoredPosition, (engine::Vec2{500, -200}));
}

TEST(ControlMap, KeypadPlusStopsAtThreeAndShowsLabels) {
    ZoomScene s;
    s.driver.keyDown(engine::Key::KeypadPlus);
    s.driver.runFrames(200);
    s.driver.keyUp(engine::Key::KeypadPlus);
    float x = s.panel->localScale.x;
    EXPECT_GE(x, 3.0f);
    // The stop may be overshot by one step of 0.75 / 60 = 0.0125. At that step, going from 1 to 3
    // takes 160 of the 200 frames.
    EXPECT_LT(x, 3.0f + 0.75f / 60 + 1e-4f);
    EXPECT_EQ(s.panel->localScale.y, x);
    s.driver.runFrames(1);
    EXPECT_TRUE(s.driver.find("EgyptText")->activeSelf());
}

TEST(ControlMap, PlusAndMinusTogetherHoldTheScale) {
    ZoomScene s;
    s.panel->localScale = {2, 2, 0};
    s.driver.keyDown(engine::Key::KeypadPlus);
    s.driver.keyDown(engine::Key::KeypadMinus);
    float held = s.panel->localScale.x;
    s.driver.runFrames(10);
    // Equal steps cancel, but adding and subtracting floats can leave a rounding remainder.
    EXPECT_NEAR(s.panel->localScale.x, held, 1e-4f);
}

TEST(ControlMap, ZoomingOutPullsThePanBackAndScaleNeverStaysBelowOne) {
    ZoomScene s;
    s.panel->localScale = {2, 2, 0};
    s.panel->anchoredPosition = {305, 0};
    s.driver.keyDown(engine::Key::KeypadMinus);
    s.driver.runFrames(120);
    s.driver.keyUp(engine::Key::KeypadMinus);
    s.driver.runFrames(1);
    EXPECT_EQ(s.panel->localScale.x, 1.0f);
    EXPECT_LT(s.panel->anchoredPosition.x, 20.0f);
    // No key is held here: a scale set from elsewhere is also raised to 1 within a frame.
    s.panel->localScale = {0.5f, 0.5f, 0};
    s.driver.runFrames(1);
    EXPECT_EQ(s.panel->localScale.x, 1.0f);
}

}  // namespace
