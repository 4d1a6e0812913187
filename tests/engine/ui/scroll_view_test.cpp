// Scroll views and the vertical layout of their content.
#include <gtest/gtest.h>

#include "engine/ui/image.h"
#include "engine/ui/kit.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/vertical_layout.h"
#include "support/test_driver.h"

namespace engine {
namespace {

using testing::TestDriver;

// Shared by makeList and fullHeight, so the expected extents follow the list that is built. The
// drag lengths in the first test are chosen against the resulting limit of 1115 and need another
// look if these values change.
constexpr float rowHeight = 100, padding = 10, gap = 5;

// A 600×1000 scroll view centred on the canvas with `rows` rows of 100 units.
ScrollView& makeList(Scene& s, int rows) {
    GameObject& root = s.root().createChild("List");
    root.rect().anchorAt({.5f, .5f}, {600, 1000});
    // Added before the viewport and the content exist, so the view has to find them later, not
    // while it is being attached.
    ScrollView& view = root.addComponent<ScrollView>();
    GameObject& viewport = root.createChild("Viewport");
    viewport.rect().stretch();
    viewport.addComponent<Image>();
    viewport.addComponent<Mask>();
    GameObject& content = viewport.createChild("Content");
    // The band starts with no height. The layout gives the content the height of its rows, and the
    // view's scroll limit comes from that.
    content.rect().topBand(0);
    auto& layout = content.addComponent<VerticalLayout>();
    layout.paddingTop = layout.paddingBottom = layout.paddingLeft = layout.paddingRight = padding;
    layout.spacing = gap;
    for (int i = 0; i < rows; ++i) {
        GameObject& row = content.createChild("Row" + std::to_string(i));
        row.rect().sizeDelta.y = rowHeight;
        row.addComponent<Image>();
    }
    return view;
}

// There is one gap fewer than there are rows, so this holds from one row up: 20 rows give 20 +
// 2000 + 95 = 2115, 3 rows give 20 + 300 + 10 = 330.
float fullHeight(int rows) { return 2 * padding + rows * rowHeight + (rows - 1) * gap; }

TEST(ScrollView, WheelAndDragMoveTheContentWithinItsExtent) {
    TestDriver driver;
    ScrollView* view = nullptr;
    driver.loadScene([&](Scene& s) { view = &makeList(s, 20); });
    driver.runFrames(1);
    // 2115 - 1000 = 1115, the part of the content that does not fit. The normalized position runs
    // against the offset: 1 at the top, 0 at this limit.
    const float limit = fullHeight(20) - 1000;
    EXPECT_FLOAT_EQ(view->maxOffset(), limit);
    EXPECT_FLOAT_EQ(view->verticalNormalizedPosition(), 1);

    const Vec2 inside{540, 960};
    driver.wheel(-1, inside);  // towards the player: further down the list
    EXPECT_FLOAT_EQ(view->offset(), view->wheelStep);
    driver.wheel(5, inside);
    EXPECT_FLOAT_EQ(view->offset(), 0);

    // The canvas's y axis points up, so a drag towards larger y raises the offset by the same
    // distance. The three drags ask for 300, 600 and then 1500, and the last one stops at 1115.
    driver.drag({540, 700}, {540, 1000});  // pushing the content up
    EXPECT_FLOAT_EQ(view->offset(), 300);
    driver.drag({540, 1000}, {540, 1300});
    driver.drag({540, 500}, {540, 1400});
    EXPECT_FLOAT_EQ(view->offset(), limit);
    EXPECT_FLOAT_EQ(view->verticalNormalizedPosition(), 0);
    // 1115 - 940 = 175. The 385 units cut off by the limit are not remembered, so the way back
    // starts from the limit itself.
    driver.drag({540, 1400}, {540, 460}, 2);
    EXPECT_FLOAT_EQ(view->offset(), limit - 940);
    driver.wheel(-100, inside);
    EXPECT_FLOAT_EQ(view->offset(), limit);
}

TEST(ScrollView, ScrollToBottomShowsTheLastRowAboveTheBottomPadding) {
    TestDriver driver;
    ScrollView* view = nullptr;
    driver.loadScene([&](Scene& s) { view = &makeList(s, 20); });
    // The test runs no frame of its own around this call, so the rects read right after it must
    // already show the new offset.
    view->scrollToBottom();
    Rect viewport = driver.object("List/Viewport").worldRect();
    Rect last = driver.object("Row19").worldRect();
    // A rect's y is its lower edge. The viewport spans 460 to 1460, so the last row's bottom
    // belongs at 470.
    EXPECT_FLOAT_EQ(last.y, viewport.y + padding);
    EXPECT_FLOAT_EQ(view->verticalNormalizedPosition(), 0);

    view->setVerticalNormalizedPosition(0.5f);
    EXPECT_FLOAT_EQ(view->offset(), view->maxOffset() / 2);
    view->scrollToTop();
    EXPECT_FLOAT_EQ(driver.object("Row0").worldRect().yMax(), viewport.yMax() - padding);
}

TEST(ScrollView, ContentShorterThanTheViewportStaysAtTheTop) {
    TestDriver driver;
    ScrollView* view = nullptr;
    // Three rows take 330 of the 1000 units, which leaves nothing to scroll. Wheel, drag and
    // scrollToBottom must all leave the offset at 0, and the normalized position then reads 1, as
    // at the top.
    driver.loadScene([&](Scene& s) { view = &makeList(s, 3); });
    driver.wheel(-3, {540, 960});
    driver.drag({540, 700}, {540, 1100});
    view->scrollToBottom();
    EXPECT_FLOAT_EQ(view->offset(), 0);
    EXPECT_FLOAT_EQ(view->verticalNormalizedPosition(), 1);
}

TEST(ScrollView, RemovingRowsPullsAScrolledViewBackWithinTheNewExtent) {
    TestDriver driver;
    ScrollView* view = nullptr;
    driver.loadScene([&](Scene& s) { view = &makeList(s, 20); });
    view->scrollToBottom();
    GameObject& content = *view->content();
    // Going down from the last index keeps the remaining indices right, even if a destroyed child
    // leaves the list at once.
    for (int i = 19; i >= 12; --i) content.child(static_cast<std::size_t>(i))->destroy();
    driver.runFrames(1);
    // The offset was 1115 for 20 rows. Twelve rows are 20 + 1200 + 55 = 1275 high, so the view
    // must come back to 275 without any scroll input.
    EXPECT_FLOAT_EQ(view->offset(), fullHeight(12) - 1000);
}

// Screens rename the parts of the lists they build after the fields they stand for.
TEST(ScrollView, AKitListScrollsItsContentWhateverItsPartsAreNamedAndACopyScrollsItsOwn) {
    TestDriver driver;
    ScrollView* view = nullptr;
    GameObject* content = nullptr;
    driver.loadScene([&](Scene& s) {
        GameObject& area = s.root().createChild("Area");
        area.rect().anchorAt({.5f, .5f}, {600, 1000});
        kit::ScrollList list = kit::scrollList(area, "List");
        // Both parts get new names before the first frame run here, so a view that looked for its
        // parts by name would find neither.
        list.content.setName("Container");
        list.content.parent()->setName("Window");
        for (int i = 0; i < 20; ++i) list.content.createChild("Row" + std::to_string(i)).rect().sizeDelta.y = 100;
        view = &list.scrollView;
        content = &list.content;
    });
    driver.runFrames(1);
    EXPECT_EQ(view->content(), content);
    EXPECT_EQ(view->viewport(), content->parent());
    const float limit = view->maxOffset();
    // 64 + 2000 + 380 - 1000 = 1444.
    EXPECT_FLOAT_EQ(limit, 2 * 32 + 20 * 100 + 19 * 20 - 1000);  // the theme's padding and spacing

    driver.wheel(-1, {540, 960});
    EXPECT_FLOAT_EQ(view->offset(), view->wheelStep);
    driver.drag({540, 500}, {540, 1400});
    // Exact only while the wheel step is at most 1444 - 900 = 544; a larger one would meet the
    // limit here. The second drag asks for 1800 plus the step and is cut to 1444.
    EXPECT_FLOAT_EQ(view->offset(), view->wheelStep + 900);
    driver.drag({540, 500}, {540, 1400});
    EXPECT_FLOAT_EQ(view->offset(), limit);
    const Rect viewport = view->viewport()->worldRect();
    // Looked up before the copy is made, because afterwards two objects bear this name.
    const Rect last = driver.object("Row19").worldRect();
    EXPECT_GE(last.y, viewport.y);
    EXPECT_LE(last.yMax(), viewport.yMax());

    GameObject& copy = view->gameObject().cloneInto(driver.object("Area"));
    ScrollView& copied = *copy.getComponent<ScrollView>();
    // The copy's content must be the first child of its own first child. A reference carried over
    // from the source would make scrollToTop on the copy move the original list.
    EXPECT_EQ(copied.content(), copy.childAtPath("0/0"));
    copied.scrollToTop();
    EXPECT_FLOAT_EQ(copied.offset(), 0);
    EXPECT_FLOAT_EQ(view->offset(), limit);
}

TEST(VerticalLayout, StacksActiveChildrenFromTheTopWhateverTheirPivot) {
    TestDriver driver;
    VerticalLayout* layout = nullptr;
    driver.loadScene([&](Scene& s) {
        GameObject& column = s.root().createChild("Column");
        column.rect().anchorAt({0, 1}, {500, 0}, {100, -100});  // top-left at (100, 1820)
        column.rect().pivot = {0, 1};
        layout = &column.addComponent<VerticalLayout>();
        layout->paddingTop = 20;
        layout->paddingBottom = 15;
        layout->paddingLeft = 30;
        layout->paddingRight = 40;
        layout->spacing = 10;
        const float heights[] = {100, 50, 80};
        for (int i = 0; i < 3; ++i) {
            GameObject& c = column.createChild("Child" + std::to_string(i));
            // The width of 999 is there to be overridden: the layout sets each active child to 500
            // - 30 - 40 = 430, and keeps its height.
            c.rect().sizeDelta = {999, heights[i]};
        }
        // A hidden child takes neither its height nor a gap, so Child2 follows Child0 directly.
        column.child(1)->setActive(false);
        column.child(2)->rect().pivot = {0, 0};
    });
    // From the column's top at 1820, the padding puts Child0's top at 1800 and its bottom at 1700.
    // A gap of 10 puts Child2's top at 1690 and its bottom at 1610, although its pivot is at the
    // bottom. Both start at x = 100 + 30.
    struct Expected {
        const char* name;
        Rect rect;
    } expected[] = {
        {"Child0", {130, 1700, 430, 100}},
        {"Child2", {130, 1610, 430, 80}},
    };
    for (const auto& e : expected) {
        SCOPED_TRACE(e.name);
        Rect r = driver.object(e.name).worldRect();
        EXPECT_FLOAT_EQ(r.x, e.rect.x);
        EXPECT_FLOAT_EQ(r.y, e.rect.y);
        EXPECT_FLOAT_EQ(r.width, e.rect.width);
        EXPECT_FLOAT_EQ(r.height, e.rect.height);
    }
    EXPECT_FLOAT_EQ(layout->contentHeight(), 20 + 100 + 10 + 80 + 15);
    // The column was given no height; the layout sets it to the 225 its content needs.
    EXPECT_FLOAT_EQ(driver.object("Column").worldRect().height, layout->contentHeight());
}

TEST(VerticalLayout, FollowsChildrenShownHiddenAddedAndResizedOnTheNextFrame) {
    TestDriver driver;
    VerticalLayout* layout = nullptr;
    driver.loadScene([&](Scene& s) {
        GameObject& column = s.root().createChild("Column");
        column.rect().topBand(0);
        layout = &column.addComponent<VerticalLayout>();
        for (int i = 0; i < 2; ++i) column.createChild("Child" + std::to_string(i)).rect().sizeDelta.y = 100;
    });
    driver.runFrames(1);
    GameObject& column = driver.object("Column");
    // A false result means that nothing had to change.
    EXPECT_FALSE(layout->apply());  // already in place

    column.child(0)->setActive(false);
    driver.runFrames(1);
    EXPECT_FLOAT_EQ(driver.object("Child1").worldRect().yMax(), 1920);

    column.createChild("Late").rect().sizeDelta.y = 40;
    driver.object("Child1").rect().sizeDelta.y = 60;
    driver.runFrames(1);
    // Child1 now fills 1920 down to 1860, and Late follows at once, since padding and spacing are
    // zero unless set.
    EXPECT_FLOAT_EQ(driver.object("Late").worldRect().yMax(), 1920 - 60);
    EXPECT_FLOAT_EQ(layout->contentHeight(), 100);
}

}  // namespace
}  // namespace engine
