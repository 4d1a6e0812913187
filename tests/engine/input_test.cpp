// Key edges, held keys, wheel and touches as a frame sees them.
#include <gtest/gtest.h>

#include "support/test_driver.h"

namespace engine {
namespace {

using testing::TestDriver;

// A screen that, on Escape, shows its fixed parent and hides itself.
class BackScreen : public ComponentOf<BackScreen> {
public:
    std::string parentName;
    int backs = 0;
    // Showing the parent comes before hiding this screen, so a screen that names itself as parent
    // ends up hidden. The parent is inactive when looked up, so find has to reach inactive
    // objects.
    void onUpdate() override {
        if (engine().input().getKeyDown(Key::Escape)) {
            ++backs;
            scene().find(parentName)->setActive(true);
            gameObject().setActive(false);
        }
    }
};

TEST(Input, KeyDownIsSeenOnlyInItsFrameWhileHeldLasts) {
    TestDriver d;
    d.loadScene([](Scene&) {});
    Input& in = d.engine().input();
    d.keyDown(Key::KeypadPlus);
    EXPECT_TRUE(in.getKeyDown(Key::KeypadPlus));
    EXPECT_TRUE(in.getKey(Key::KeypadPlus));
    d.runFrames(1);
    EXPECT_FALSE(in.getKeyDown(Key::KeypadPlus));
    EXPECT_TRUE(in.getKey(Key::KeypadPlus));
    d.keyUp(Key::KeypadPlus);
    EXPECT_TRUE(in.getKeyUp(Key::KeypadPlus));
    EXPECT_FALSE(in.getKey(Key::KeypadPlus));
    // A repeated key-down from the platform while held is no new edge.
    d.keyDown(Key::A);
    // The first press is an edge and this one arrives with the key already held, so getKeyDown has
    // to be false after it.
    d.keyDown(Key::A);
    EXPECT_FALSE(in.getKeyDown(Key::A));
}

TEST(Input, OneEscapeDoesNotCascadeThroughScreensShownInThatFrame) {
    TestDriver d;
    BackScreen *a = nullptr, *b = nullptr, *c = nullptr;
    d.loadScene([&](Scene& s) {
        // C's parent is B, B's parent is A; B comes after C in update order.
        a = &s.root().createChild("A").addComponent<BackScreen>();
        a->parentName = "A";
        // Screens update in the order they are created, here A, C, B. B's turn therefore comes
        // after C has shown it, in the frame where Escape is still down, which is the case that
        // could cascade.
        c = &s.root().createChild("C").addComponent<BackScreen>();
        c->parentName = "B";
        b = &s.root().createChild("B").addComponent<BackScreen>();
        b->parentName = "A";
        s.find("A")->setActive(false);
        s.find("B")->setActive(false);
    });
    d.runFrames(1);
    d.press(Key::Escape);
    EXPECT_EQ(c->backs, 1);
    // Had B seen the same Escape, it would have counted a back, shown A and hidden itself.
    EXPECT_EQ(b->backs, 0);
    EXPECT_TRUE(d.isVisible("B"));
    EXPECT_FALSE(d.isVisible("A"));
    // Further frames without a press show that the Escape was not merely put off until B's first
    // full frame.
    d.runFrames(2);
    EXPECT_TRUE(d.isVisible("B"));
    d.press(Key::Escape);
    EXPECT_TRUE(d.isVisible("A"));
}

TEST(Input, WheelAndPointerEdgesLastOneFrame) {
    TestDriver d;
    d.loadScene([](Scene&) {});
    Input& in = d.engine().input();
    d.wheel(1.0f, {100, 100});
    EXPECT_FLOAT_EQ(in.wheel(), 1.0f);
    EXPECT_EQ(in.pointerPosition(), (Vec2{100, 100}));
    d.runFrames(1);
    EXPECT_FLOAT_EQ(in.wheel(), 0.0f);
    d.click({5, 6});
    // Press and release fall in the same frame: both edges show, while the button already counts
    // as not held.
    EXPECT_TRUE(in.pointerDown());
    EXPECT_TRUE(in.pointerUp());
    EXPECT_FALSE(in.pointerHeld());
}

TEST(Input, TouchesReportMovementSinceTheLastFrame) {
    TestDriver d;
    d.loadScene([](Scene&) {});
    Input& in = d.engine().input();
    in.queue(input_event::TouchDown{0, {100, 100}});
    in.queue(input_event::TouchDown{1, {300, 100}});
    d.runFrames(1);
    ASSERT_EQ(in.touches().size(), 2u);
    // A touch that has just begun has no earlier position to be measured from, so its delta is
    // zero.
    EXPECT_EQ(in.touches()[0].delta, (Vec2{0, 0}));
    in.queue(input_event::TouchMove{0, {90, 100}});
    in.queue(input_event::TouchMove{1, {320, 110}});
    d.runFrames(1);
    // Deltas are new position minus old: 90 - 100 = -10 for the first touch, and 320 - 300 = 20
    // with 110 - 100 = 10 for the second.
    EXPECT_EQ(in.touches()[0].delta, (Vec2{-10, 0}));
    EXPECT_EQ(in.touches()[1].delta, (Vec2{20, 10}));
    d.runFrames(1);
    // A finger that rests stays in the list, but its last movement must not be reported again.
    EXPECT_EQ(in.touches()[1].delta, (Vec2{0, 0}));
    in.queue(input_event::TouchUp{0});
    d.runFrames(1);
    ASSERT_EQ(in.touches().size(), 1u);
    // The remaining touch moves to index 0 and keeps its id, so a finger is followed by id and not
    // by index.
    EXPECT_EQ(in.touches()[0].id, 1);
}

TEST(Input, LetterKeysMapCaseInsensitively) {
    EXPECT_EQ(letterKey('c'), Key::C);
    EXPECT_EQ(letterKey('C'), Key::C);
    EXPECT_EQ(letterKey('1'), Key::Unknown);
    EXPECT_STREQ(keyName(Key::F12), "F12");
}

}  // namespace
}  // namespace engine
