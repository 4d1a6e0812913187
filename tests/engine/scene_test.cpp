// Scenes by number, background loading, finding objects, cloning rows, the main-thread hand-over.
#include <gtest/gtest.h>

#include <thread>

#include "support/test_driver.h"

namespace engine {
namespace {

using testing::TestDriver;

class Counter : public ComponentOf<Counter> {
public:
    int value = 0;
    // Optional. A test points it at its own counter to see the destroy step after the component
    // itself is gone.
    int* destroyed = nullptr;
    void onDestroy() override {
        if (destroyed) ++*destroyed;
    }
};

TEST(Scene, BackgroundLoadHoldsAtNineTenthsUntilActivationIsAllowed) {
    TestDriver d;
    int destroyedInFirst = 0;
    d.loadScene([&](Scene& s) { s.root().createChild("First").addComponent<Counter>().destroyed = &destroyedInFirst; },
                1);
    d.engine().registerScene(2, "Second", [](Scene& s) { s.root().createChild("Second"); });
    // Lets the first scene's time grow to about 2 seconds, so the last check can tell a restarted
    // clock from one that simply runs on.
    d.runFor(2.0);
    EXPECT_GT(d.engine().time().sceneTime(), 1.9);

    auto load = d.engine().loadSceneAsync(2);
    // Set before any frame runs, as the load could otherwise finish and switch scenes by itself.
    load->allowSceneActivation = false;
    d.runFrames(10);
    EXPECT_FLOAT_EQ(load->progress, 0.9f);
    EXPECT_FALSE(load->isDone);
    EXPECT_EQ(d.engine().scene()->number(), 1);

    load->allowSceneActivation = true;
    d.runFrames(1);
    // Activation needs a frame after the flag is set. In it the old scene is destroyed and the new
    // one takes its place.
    EXPECT_TRUE(load->isDone);
    EXPECT_FLOAT_EQ(load->progress, 1.0f);
    EXPECT_EQ(d.engine().scene()->number(), 2);
    EXPECT_EQ(destroyedInFirst, 1);
    EXPECT_NE(d.find("Second"), nullptr);
    EXPECT_EQ(d.find("First"), nullptr);
    EXPECT_LT(d.engine().time().sceneTime(), 0.1) << "scene time counts from the load";
}

TEST(Scene, LoadingInsideAFrameSwitchesAtItsEnd) {
    TestDriver d;
    struct Switcher : ComponentOf<Switcher> {
        // Called from a component of the scene that is to be replaced. Switching on the spot would
        // destroy this object while its method is running, so the switch waits for the end of the
        // frame.
        void onUpdate() override { engine().loadScene(2); }
    };
    d.loadScene([](Scene& s) { s.root().createChild("S").addComponent<Switcher>(); }, 1);
    d.engine().registerScene(2, "Two", [](Scene&) {});
    d.runFrames(1);
    EXPECT_EQ(d.engine().scene()->number(), 2);
}

TEST(Scene, UnknownSceneNumberIsLoggedAndKeepsTheCurrentScene) {
    TestDriver d;
    d.loadScene([](Scene&) {}, 1);
    d.engine().loadScene(99);
    EXPECT_EQ(d.engine().scene()->number(), 1);
    EXPECT_TRUE(d.logContains("99"));
}

TEST(Scene, FindByNamePathAndByChildIndexPath) {
    TestDriver d;
    d.loadScene([](Scene& s) {
        auto& list = s.root().createChild("List");
        for (int r = 0; r < 3; ++r) {
            auto& row = list.createChild("Row" + std::to_string(r));
            auto& cells = row.createChild("Cells");
            cells.createChild("Picture");
            cells.createChild("Name");
            cells.createChild("Value");
        }
        // Everything below is searched in a hidden list, so finding objects must not depend on
        // their being active.
        list.setActive(false);
    });
    Scene& s = d.scene();
    EXPECT_EQ(s.find("List/Row1/Cells/Name")->path(), "List/Row1/Cells/Name");
    // The numbers are child indexes counted from List: Row2, then its only child Cells, then the
    // second of the three cells.
    EXPECT_EQ(s.find("List")->childAtPath("2/0/1")->path(), "List/Row2/Cells/Name");
    // Indexes past the end on each level, then text, an empty segment and a negative number. All
    // give null instead of some nearby child.
    const char* bad[] = {"3", "0/1", "x", "0//1", "-1", "0/0/3"};
    for (const char* p : bad) EXPECT_EQ(s.find("List")->childAtPath(p), nullptr) << p;
    EXPECT_EQ(s.find("List/Nope"), nullptr);
    // All three rows have a Value; the search returns the first in tree order.
    EXPECT_EQ(s.find("List")->findDeep("Value")->path(), "List/Row0/Cells/Value");
}

TEST(Scene, ClonedRowCopiesComponentsAndRunsItsOwnSteps) {
    TestDriver d;
    GameObject* tmpl = nullptr;
    d.loadScene([&](Scene& s) {
        auto& list = s.root().createChild("List");
        tmpl = &list.createChild("RowTemplate");
        tmpl->createChild("Cells").addComponent<Counter>().value = 7;
        tmpl->setActive(false);
    });
    GameObject& list = *d.find("List");
    GameObject& row = tmpl->cloneInto(list);
    EXPECT_FALSE(row.activeSelf()) << "a clone keeps the template's visibility";
    row.setActive(true);
    auto* copy = row.childAtPath("0")->getComponent<Counter>();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->value, 7);
    EXPECT_TRUE(copy->isActiveAndEnabled());
    copy->value = 9;
    // The clone has components of its own, so changing the copy leaves the template at 7.
    EXPECT_EQ(tmpl->child(0)->getComponent<Counter>()->value, 7);
    EXPECT_EQ(list.childCount(), 2u);
    // Takes the template along with the clone, so neither tmpl nor row may be used from here on.
    // The count drops at once, without a frame.
    list.destroyChildren();
    EXPECT_EQ(list.childCount(), 0u);
}

TEST(Scene, WorkPostedFromAnotherThreadRunsOnTheMainThreadDuringAFrame) {
    TestDriver d;
    d.loadScene([](Scene&) {});
    std::thread::id ranOn;
    bool ran = false;
    std::thread worker([&] {
        d.engine().mainThread().post([&] {
            ran = true;
            ranOn = std::this_thread::get_id();
        });
    });
    // Waiting for the thread first makes sure the work is queued, and lets the test read ran
    // without a data race.
    worker.join();
    EXPECT_FALSE(ran);
    d.runFrames(1);
    EXPECT_TRUE(ran);
    EXPECT_EQ(ranOn, std::this_thread::get_id());
}

TEST(Scene, QuitFromTheApplicationServiceEndsTheRunLoop) {
    TestDriver d;
    d.loadScene([](Scene&) {});
    struct Quitter : ComponentOf<Quitter> {
        int frames = 0;
        void onUpdate() override {
            // Counts its own updates and quits in the third. run() returns only because of this
            // call, and the count of exactly 3 shows that no further frame follows.
            if (++frames == 3) engine().services().application().quit();
        }
    };
    auto& q = d.object("").addComponent<Quitter>();
    EXPECT_EQ(d.engine().run(), 0);
    EXPECT_EQ(q.frames, 3);
}

}  // namespace
}  // namespace engine
