// Progress bars: clamping into the range and the width of the fill.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/ui/image.h"
#include "engine/ui/progress_bar.h"
#include "support/test_driver.h"

namespace engine {
namespace {

using testing::TestDriver;

struct ValueCase {
    float min, max, set;
    float value, normalized;
};

TEST(ProgressBar, ClampsIntoItsRangeAndSizesTheFillToTheFraction) {
    // The range 20 to 10 is read as 10 to 20, so 12 gives (12 - 10) / 10 = 0.2. NaN falls back to
    // the minimum, and the range 3 to 3 yields a fraction of 0 instead of a division by zero.
    const ValueCase cases[] = {
        {0, 1, 0.25f, 0.25f, 0.25f}, {0, 1, -0.5f, 0, 0}, {0, 1, 1.5f, 1, 1},
        {10, 20, 15, 15, 0.5f},      {10, 20, 5, 10, 0},  {20, 10, 12, 12, 0.2f},  // a range given backwards
        {0, 1, NAN, 0, 0},           {3, 3, 7, 3, 0},                              // nothing to fill
    };
    TestDriver driver;
    ProgressBar* bar = nullptr;
    driver.loadScene([&](Scene& s) {
        GameObject& o = s.root().createChild("Bar");
        o.rect().anchorAt({0, 0}, {400, 40});
        o.rect().pivot = {0, 0};
        // The child exists before the component is added, and no reference to it is passed: the
        // bar finds it by itself.
        GameObject& fill = o.createChild("Fill");
        fill.rect().anchorMin = {0, 0};
        fill.rect().anchorMax = {1, 1};
        // With no extra size the fill is as wide as the span between its anchors, so moving
        // anchorMax.x to 0.25 gives 400 * 0.25 = 100.
        fill.rect().sizeDelta = {0, 0};
        fill.addComponent<Image>();
        bar = &o.addComponent<ProgressBar>();
    });
    GameObject& fill = driver.object("Bar/Fill");
    EXPECT_FLOAT_EQ(fill.rect().anchorMax.x, 0);  // empty from the start
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.min << ".." << c.max << " set " << c.set);
        // One bar serves all the cases, so the range is set first. Otherwise the value would be
        // clamped to the range of the previous case.
        bar->setRange(c.min, c.max);
        bar->setValue(c.set);
        EXPECT_FLOAT_EQ(bar->value(), c.value);
        EXPECT_FLOAT_EQ(bar->normalized(), c.normalized);
        EXPECT_FLOAT_EQ(fill.worldRect().width, 400 * c.normalized);
    }
    // Narrowing the range clamps the value already set.
    bar->setRange(0, 100);
    // 80 fits the first range. The narrower one pulls it down to 50, which is its maximum, so the
    // fraction becomes 1.
    bar->setValue(80);
    bar->setRange(0, 50);
    EXPECT_FLOAT_EQ(bar->value(), 50);
    EXPECT_FLOAT_EQ(bar->normalized(), 1);
}

}  // namespace
}  // namespace engine
