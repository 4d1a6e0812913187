// Placement of objects on the canvas and which object a pointer hits.
#include <gtest/gtest.h>

#include "engine/core/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "support/test_driver.h"

namespace engine {
namespace {

using testing::TestDriver;

void expectRect(const Rect& actual, const Rect& expected) {
    // The sides are compared one by one with a small tolerance, so rounding is forgiven and a
    // failure names the side that is off.
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    EXPECT_NEAR(actual.width, expected.width, 1e-3f);
    EXPECT_NEAR(actual.height, expected.height, 1e-3f);
}

// With both anchors at the same point, size is the full size of the object. With anchors apart it
// is added to the span between them, so a negative value shrinks the object.
RectTransform placed(Vec2 anchorMin, Vec2 anchorMax, Vec2 pivot, Vec2 position, Vec2 size, Vec2 scale = {1, 1}) {
    RectTransform r;
    r.anchorMin = anchorMin;
    r.anchorMax = anchorMax;
    r.pivot = pivot;
    r.anchoredPosition = position;
    r.sizeDelta = size;
    r.localScale = {scale.x, scale.y, 1};
    return r;
}

struct PlacementCase {
    const char* name;
    RectTransform rect;
    Rect expected;  // on the 1080×1920 canvas
};

TEST(RectLayout, PlacesChildrenOfTheCanvasByAnchorsPivotSizeAndScale) {
    // An object's lower-left corner is its anchor point plus its position minus pivot times size.
    // For the top-right case that is x = 1080 - 10 - 100 = 970 and y = 1920 - 10 - 50 = 1860. Half
    // the width comes from anchors 0 and 0.5, which span 540. Scale works about the pivot:
    // doubling a centred 100 square moves its left edge from 490 to 440, and -1 with a left pivot
    // turns 540..640 into 440..540.
    const PlacementCase cases[] = {
        {"centred", placed({.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {0, 0}, {100, 100}), {490, 910, 100, 100}},
        {"bottom-left corner", placed({0, 0}, {0, 0}, {0, 0}, {10, 20}, {200, 100}), {10, 20, 200, 100}},
        {"top-right corner by its own corner",
         placed({1, 1}, {1, 1}, {1, 1}, {-10, -10}, {100, 50}),
         {970, 1860, 100, 50}},
        {"stretched with margins", RectTransform{}.stretch(10, 20, 30, 40), {10, 20, 1040, 1860}},
        {"top band", RectTransform{}.topBand(160, 40, 8, 12), {8, 1720, 1060, 160}},
        {"half width from anchors", placed({0, 0}, {.5f, 1}, {.5f, .5f}, {0, 0}, {0, -100}), {0, 50, 540, 1820}},
        {"scaled about its pivot",
         placed({.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {0, 0}, {100, 100}, {2, 2}),
         {440, 860, 200, 200}},
        {"mirrored about a left pivot",
         placed({.5f, .5f}, {.5f, .5f}, {0, .5f}, {0, 0}, {100, 100}, {-1, 1}),
         {440, 910, 100, 100}},
        {"mirrored vertically", placed({0, 0}, {0, 0}, {0, 0}, {0, 300}, {50, 100}, {1, -1}), {0, 200, 50, 100}},
    };
    TestDriver driver;
    driver.loadScene([&](Scene& s) {
        // The case names double as object names, by which the objects are looked up again after
        // loading.
        for (const auto& c : cases) s.root().createChild(c.name).rect() = c.rect;
    });
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        expectRect(driver.object(c.name).worldRect(), c.expected);
    }
}

TEST(RectLayout, NestedObjectsPlaceInsideTheirParentsAndAMirroredParentFlipsThem) {
    TestDriver driver;
    driver.loadScene([](Scene& s) {
        GameObject& panel = s.root().createChild("Panel");
        panel.rect() = placed({0, 0}, {0, 0}, {0, 0}, {100, 200}, {400, 300});
        GameObject& inner = panel.createChild("Inner");
        // Margins of 10 on each side of the 400 by 300 panel leave 380 by 280, starting at (110,
        // 210).
        inner.rect().stretch(10, 10, 10, 10);
        // The inner rectangle ends at (490, 490). The corner piece hangs from there by its own
        // upper-right corner, so it starts at (440, 440).
        inner.createChild("Corner").rect() = placed({1, 1}, {1, 1}, {1, 1}, {0, 0}, {50, 50});

        GameObject& mirror = s.root().createChild("Mirror");
        // Unmirrored, the panel spans x 340 to 740. Flipping it about its centre leaves that span
        // unchanged, but a child on its left edge lands on the right one, covering 640 to 740.
        mirror.rect() = placed({.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {0, 0}, {400, 300}, {-1, 1});
        mirror.createChild("Start").rect() = placed({0, .5f}, {0, .5f}, {0, .5f}, {0, 0}, {100, 50});
    });
    expectRect(driver.object("Panel/Inner").worldRect(), {110, 210, 380, 280});
    expectRect(driver.object("Panel/Inner/Corner").worldRect(), {440, 440, 50, 50});
    // The start edge of a mirrored panel is its right edge: where right-to-left text begins.
    expectRect(driver.object("Mirror/Start").worldRect(), {640, 935, 100, 50});

    Affine2 t = driver.object("Mirror/Start").worldTransform();
    // Points are measured from the object's pivot, which lies at (740, 960) in the world. The
    // parent's flip turns the step of 25 to the left, giving 715, while the step of 5 still goes
    // up to 965.
    Vec2 p = t.apply(Vec2{25, 5});
    EXPECT_FLOAT_EQ(p.x, 715);
    EXPECT_FLOAT_EQ(p.y, 965);
    // The inverse must undo the flip as well as the offset to return the starting point.
    Vec2 back = t.inverseApply(p);
    EXPECT_FLOAT_EQ(back.x, 25);
    EXPECT_FLOAT_EQ(back.y, 5);
}

GameObject& box(GameObject& parent, const char* name, Rect r) {
    GameObject& o = parent.createChild(name);
    // Anchors and pivot in the lower-left corner make the given rectangle plain coordinates within
    // the parent.
    o.rect() = placed({0, 0}, {0, 0}, {0, 0}, {r.x, r.y}, {r.width, r.height});
    o.addComponent<Image>();
    return o;
}

TEST(HitTesting, TheTopmostDrawnTargetTakesTheHitWithinItsMasks) {
    TestDriver driver;
    driver.loadScene([](Scene& s) {
        GameObject& root = s.root();
        box(root, "Back", {0, 0, 1080, 1920});
        box(root, "A", {100, 100, 300, 300});
        // This box overlaps the one before it in the square from 300 to 400 on both axes, where
        // the drawing order has to decide.
        GameObject& b = box(root, "B", {300, 300, 300, 300});
        b.createChild("Caption").addComponent<Text>("over B");  // text lets hits through

        GameObject& window = box(root, "Window", {600, 600, 200, 200});
        // The mask limits its children to the window's 600 to 800, while the inner box reaches
        // from 500 to 900.
        window.addComponent<Mask>();
        box(window, "Inner", {-100, -100, 400, 400});  // spills out of the window

        // The next three boxes are created last and lie over A, so they would win the hit if being
        // inactive, disabled or not a target were ignored.
        box(root, "Hidden", {100, 100, 100, 100}).setActive(false);
        box(root, "Disabled", {150, 150, 10, 10}).getComponent<Image>()->setEnabled(false);
        box(root, "Ghost", {200, 200, 10, 10}).getComponent<Image>()->raycastTarget = false;
    });
    struct Probe {
        Vec2 point;
        const char* expected;
    } probes[] = {
        {{150, 150}, "A"},      // hidden and disabled graphics above it take nothing
        {{205, 205}, "A"},      // nor does one that is not a raycast target
        {{350, 350}, "B"},      // B is drawn after A, and its text takes no hits
        {{700, 700}, "Inner"},  // inside the mask
        {{850, 850}, "Back"},   // Inner is drawn here but clipped away
        {{1000, 1800}, "Back"},
    };
    for (const auto& p : probes) {
        SCOPED_TRACE(p.expected);
        GameObject* hit = EventSystem::raycast(driver.scene(), p.point);
        // The test stops here on a miss, because the next line reads the name through the pointer.
        ASSERT_NE(hit, nullptr);
        EXPECT_EQ(hit->name(), p.expected);
    }
    // The point lies left of the canvas, so not even the full-screen box is under it and the
    // result is null.
    EXPECT_EQ(EventSystem::raycast(driver.scene(), {-5, 10}), nullptr);
}

}  // namespace
}  // namespace engine
