// Placement on the reference canvas, scaling into the window, draw order, hit testing and masks.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/draw_list.h"
#include "engine/core/event_handlers.h"
#include "engine/core/graphic.h"
#include "support/test_driver.h"

namespace engine {
namespace {

using testing::TestDriver;

// Adds nothing to Graphic. It gives the tests a concrete component that appears in the draw list
// and can be hit.
class Box : public ComponentOf<Box, Graphic> {};

class ClickCounter : public ComponentOf<ClickCounter>, public PointerClickHandler {
public:
    int clicks = 0;
    void onPointerClick(const PointerEvent&) override { ++clicks; }
};

// Sums the delta of each drag event, so moved ends up as the total travel however many steps the
// drag is split into.
class DragRecorder : public ComponentOf<DragRecorder>, public DragHandler {
public:
    Vec2 moved;
    int begins = 0, ends = 0;
    void onBeginDrag(const PointerEvent&) override { ++begins; }
    void onDrag(const PointerEvent& e) override { moved = moved + e.delta; }
    void onEndDrag(const PointerEvent&) override { ++ends; }
};

// The checks are non-fatal, so one call can report several wrong numbers. A failure points at this
// helper and not at its caller, so the callers that loop add a SCOPED_TRACE.
void expectRect(const Rect& r, Rect want) {
    EXPECT_FLOAT_EQ(r.x, want.x);
    EXPECT_FLOAT_EQ(r.y, want.y);
    EXPECT_FLOAT_EQ(r.width, want.width);
    EXPECT_FLOAT_EQ(r.height, want.height);
}

// The canvas is 1080 by 1920 with the origin at the bottom left and y pointing up. Each case
// becomes a direct child of the root, so its anchors refer to the whole canvas. Anchor and pivot
// are in the middle by default, which puts the centred case at 540 - 100 = 440 and 960 - 50 = 910.
TEST(Layout, AnchorsPivotSizeAndScalePlaceRectsOnTheCanvas) {
    TestDriver d;
    d.loadScene([](Scene&) {});
    GameObject& root = d.scene().root();
    expectRect(root.worldRect(), {0, 0, 1080, 1920});

    struct Case {
        const char* what;
        RectTransform rt;
        Rect want;
    };
    RectTransform centred;
    centred.sizeDelta = {200, 100};
    RectTransform topLeft;
    // The anchor is the canvas corner (0, 1920) and the position moves the pivot from there, so
    // the middle lies at (644, 1567). Subtracting half the size, 305, gives the lower left corner.
    topLeft.anchorAt({0, 1}, {610, 610}, {644, -353});
    RectTransform stretched;
    // The margins go left, bottom, right, top: the width is 1080 - 10 - 30 = 1040 and the height
    // 1920 - 20 - 40 = 1860.
    stretched.stretch(10, 20, 30, 40);
    RectTransform mirrored;
    mirrored.sizeDelta = {200, 100};
    // With the pivot on the left edge at x = 540, the scale of -1 flips the box to the other side,
    // 340 to 540. The world rect still has a positive width and starts at the lower x.
    mirrored.pivot = {0, 0.5f};
    mirrored.localScale = {-1, 1, 1};
    RectTransform band;
    band.topBand(150, 50);
    Case cases[] = {
        {"centred", centred, {440, 910, 200, 100}},
        {"anchored top-left", topLeft, {644 - 305, 1920 - 353 - 305, 610, 610}},
        {"stretched with margins", stretched, {10, 20, 1040, 1860}},
        {"mirrored about its pivot", mirrored, {340, 910, 200, 100}},
        {"band below the top", band, {0, 1920 - 50 - 150, 1080, 150}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameObject& o = root.createChild(c.what);
        o.rect() = c.rt;
        expectRect(o.worldRect(), c.want);
    }
}

TEST(Layout, NestedScaleAppliesToChildren) {
    TestDriver d;
    d.loadScene([](Scene&) {});
    GameObject& map = d.scene().root().createChild("Map");
    map.rect().anchorAt({0, 0}, {100, 100}, {100, 100});
    // Map's middle is at (100, 100) and its local top-right corner at (50, 50). Scaling turns that
    // into (100, -50), so Inner's middle lands at (200, 50), and its size grows to 20 by 10.
    map.rect().localScale = {2, -1, 1};
    GameObject& inner = map.createChild("Inner");
    inner.rect().anchorAt({1, 1}, {10, 10});  // centred on Map's top-right corner
    expectRect(inner.worldRect(), {190, 45, 20, 10});
}

// The draw list and worldRect must agree on every level, otherwise things would be drawn in one
// place and measured in another. The six objects form one chain, each the child of the one before,
// so an error in combining transforms adds up with depth.
TEST(Layout, TheDrawListPlacesDeepObjectsWhereTheirOwnWorldRectsAre) {
    TestDriver d;
    d.loadScene([](Scene& s) {
        GameObject* o = &s.root();
        for (int i = 0; i < 6; ++i) {  // stretched, anchored, scaled and mirrored levels in turn
            o = &o->createChild("Level" + std::to_string(i));
            if (i % 2 == 0)
                o->rect().stretch(5.0f * static_cast<float>(i), 7, 3, 11);
            else
                o->rect().anchorAt({0.25f, 0.75f}, {300.0f - 20.0f * static_cast<float>(i), 150}, {13, -9});
            // Levels 4 and 5 lie below this one and inherit the mirrored, uneven scale.
            if (i == 3) o->rect().localScale = {-1.5f, 0.5f, 1};
            o->addComponent<Box>();
        }
    });
    auto list = collectDrawList(d.scene());
    ASSERT_EQ(list.size(), 6u);
    for (const DrawItem& item : list) {
        const GameObject& o = item.graphic->gameObject();
        SCOPED_TRACE(o.name());
        expectRect(item.rect, o.worldRect());
        Affine2 want = o.worldTransform();
        EXPECT_FLOAT_EQ(item.transform.scale.x, want.scale.x);
        EXPECT_FLOAT_EQ(item.transform.scale.y, want.scale.y);
        EXPECT_FLOAT_EQ(item.transform.offset.x, want.offset.x);
        EXPECT_FLOAT_EQ(item.transform.offset.y, want.offset.y);
    }
    // Filling a kept vector gives the same list and drops what it held.
    std::vector<DrawItem> kept(3);
    // The vector starts with three default items. The result has to replace them, not follow them,
    // or the size would be 9 instead of 6.
    collectDrawList(d.scene(), kept);
    ASSERT_EQ(kept.size(), list.size());
    for (std::size_t i = 0; i < kept.size(); ++i) EXPECT_EQ(kept[i].graphic, list[i].graphic);
}

TEST(Layout, CanvasScalesUniformlyIntoTheWindowWithLetterbox) {
    CanvasScaler c;
    c.setWindowSize({540, 960});
    EXPECT_FLOAT_EQ(c.scale(), 0.5f);
    // Window y points down and canvas y points up, so the window's first row is the canvas top,
    // 1920.
    EXPECT_EQ(c.windowToCanvas({0, 0}), (Vec2{0, 1920}));
    EXPECT_EQ(c.windowToCanvas({540, 960}), (Vec2{1080, 0}));
    c.setWindowSize({1920, 1080});  // landscape: bars left and right
    // The smaller of 1920 / 1080 and 1080 / 1920 wins, so the whole canvas fits. It is then 1080 *
    // 0.5625 = 607.5 wide, and the rest is split evenly between the two bars.
    EXPECT_FLOAT_EQ(c.scale(), 0.5625f);
    Rect v = c.viewport();
    EXPECT_FLOAT_EQ(v.x, (1920 - 607.5f) / 2);
    EXPECT_FLOAT_EQ(v.y, 0);
    Vec2 p = c.windowToCanvas(c.canvasToWindow({123, 456}));
    EXPECT_NEAR(p.x, 123, 1e-3);
    EXPECT_NEAR(p.y, 456, 1e-3);
    // A delta is a difference, so only scale and flip apply and the bar offset doesn't: 9 / 0.5625
    // = 16.
    EXPECT_EQ(c.windowDeltaToCanvas({9, 9}), (Vec2{16, -16}));
}

TEST(Layout, HitTestingFindsTheTopmostTargetInDrawOrder) {
    TestDriver d;
    d.loadScene([](Scene& s) {
        auto& back = s.root().createChild("Back");
        back.rect().stretch();
        back.addComponent<Box>();
        auto& button = s.root().createChild("Button");
        button.rect().anchorAt({0.5f, 0.5f}, {200, 100});
        button.addComponent<Box>();
        auto& label = button.createChild("Label");  // drawn above the button, but no target
        label.rect().stretch();
        // Without this the label would be the topmost hit at the button's middle, and the first
        // raycast would return it instead of the button.
        label.addComponent<Box>().raycastTarget = false;
        auto& hiddenCover = s.root().createChild("HiddenCover");
        hiddenCover.rect().stretch();
        hiddenCover.addComponent<Box>();
        hiddenCover.setActive(false);
    });
    Scene& s = d.scene();
    EXPECT_EQ(EventSystem::raycast(s, {540, 960}), s.find("Button"));
    EXPECT_EQ(EventSystem::raycast(s, {10, 10}), s.find("Back"));
    s.find("HiddenCover")->setActive(true);
    EXPECT_EQ(EventSystem::raycast(s, {540, 960}), s.find("HiddenCover"));
    EXPECT_EQ(EventSystem::raycast(s, {-5, 10}), nullptr);
}

// Content spans x 0 to 300 and y 0 to 50, Viewport 0 to 100 both ways. Each point tests one
// region: the overlap, Content beyond the mask, and the part of Viewport that Content leaves free.
TEST(Layout, MaskClipsDrawingAndHitsOfItsSubtree) {
    TestDriver d;
    d.loadScene([](Scene& s) {
        auto& viewport = s.root().createChild("Viewport");
        viewport.rect().anchorAt({0, 0}, {100, 100}, {50, 50});  // covers 0..100
        viewport.addComponent<Box>();
        viewport.addComponent<Mask>().showMaskGraphic = false;
        auto& content = viewport.createChild("Content");
        content.rect().anchorAt({0, 0}, {300, 50}, {150, 25});  // 0..300 wide, sticks out
        content.addComponent<Box>();
    });
    Scene& s = d.scene();
    EXPECT_EQ(EventSystem::raycast(s, {50, 25}), s.find("Viewport/Content"));
    EXPECT_EQ(EventSystem::raycast(s, {250, 25}), nullptr) << "outside the mask";
    EXPECT_EQ(EventSystem::raycast(s, {50, 75}), nullptr) << "the hidden mask graphic takes no hit";
    auto list = collectDrawList(s);
    // Only Content is listed, since the mask graphic is not shown. Its clip is Viewport's rect,
    // not the overlap of the two.
    ASSERT_EQ(list.size(), 1u);
    ASSERT_TRUE(list[0].clip.has_value());
    expectRect(*list[0].clip, {0, 0, 100, 100});
}

// The drag handler sits on Map and the click handler on its child Button, so a press on the button
// can turn into either. Map covers 240 to 840 by 660 to 1260, which keeps the whole drag path over
// it.
TEST(Layout, ClickNeedsPressAndReleaseOverTheSameControlWithoutADrag) {
    TestDriver d;
    ClickCounter* counter = nullptr;
    DragRecorder* dragger = nullptr;
    d.loadScene([&](Scene& s) {
        auto& map = s.root().createChild("Map");
        map.rect().anchorAt({0.5f, 0.5f}, {600, 600});
        map.addComponent<Box>();
        dragger = &map.addComponent<DragRecorder>();
        auto& b = map.createChild("Button");
        b.rect().anchorAt({0.5f, 0.5f}, {100, 100});
        b.addComponent<Box>();
        counter = &b.addComponent<ClickCounter>();
    });
    d.tap("Button");
    EXPECT_EQ(counter->clicks, 1);
    d.drag({540, 960}, {640, 900}, 4);  // starts on the button, becomes a drag of the map
    EXPECT_EQ(counter->clicks, 1);
    EXPECT_EQ(dragger->begins, 1);
    EXPECT_EQ(dragger->ends, 1);
    EXPECT_NEAR(dragger->moved.x, 100, 1e-3);
    EXPECT_NEAR(dragger->moved.y, -60, 1e-3);
    // Press on the button, release outside it: no click.
    d.engine().input().queue(input_event::PointerDown{{540, 960}});
    d.engine().input().queue(input_event::PointerUp{{100, 100}});
    // Queued events take effect only when a frame runs. Press and release are both handled in this
    // single frame.
    d.runFrames(1);
    EXPECT_EQ(counter->clicks, 1);
}

}  // namespace
}  // namespace engine
