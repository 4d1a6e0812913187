// Order of the lifecycle steps of components: creation, activation, start, update, deactivation,
// destruction.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/test_driver.h"

namespace engine {
namespace {

using testing::TestDriver;
using Journal = std::vector<std::string>;

// Writes "object:step" for every lifecycle step it gets.
class Recorder : public ComponentOf<Recorder> {
public:
    // Keeps a pointer, so the journal has to outlive the component. The tests declare the journal
    // before the driver, which means it is destroyed after it, and a step noted while the driver
    // goes away still has somewhere to go.
    explicit Recorder(Journal& j) : journal(&j) {}
    Journal* journal;
    std::function<void(Recorder&)> onUpdateDo;
    // The hooks run after the step's own note, so whatever a hook causes shows up later in the
    // journal. They are assigned after addComponent has returned, which is early enough inside a
    // scene builder because creation runs once the builder is done.
    std::function<void(Recorder&)> onCreateDo;
    void note(const char* step) { journal->push_back(gameObject().name() + ":" + step); }
    void onCreate() override {
        note("create");
        if (onCreateDo) onCreateDo(*this);
    }
    void onEnable() override { note("enable"); }
    void onStart() override { note("start"); }
    void onUpdate() override {
        note("update");
        if (onUpdateDo) onUpdateDo(*this);
    }
    void onDisable() override { note("disable"); }
    void onDestroy() override { note("destroy"); }
};

// Keeps the entries that end with step, in their order. The size check comes first because the
// subtraction would wrap around for a shorter entry. For \"Built:create\" and \":create\" the
// comparison starts at 12 - 7 = 5.
Journal only(const Journal& j, const std::string& step) {
    Journal out;
    for (const auto& e : j)
        if (e.size() > step.size() && e.compare(e.size() - step.size(), step.size(), step) == 0) out.push_back(e);
    return out;
}

// Creation is one full pass over the tree, parents first, and activation a second one. Hidden
// objects take part in the first only. UnderHidden is active itself, but its hidden parent keeps
// it out of the second.
TEST(Lifecycle, CreationRunsForEveryObjectInSceneOrderThenActivationForActiveOnes) {
    Journal j;
    TestDriver d;
    d.loadScene([&](Scene& s) {
        auto& a = s.root().createChild("A");
        a.addComponent<Recorder>(j);
        auto& a1 = a.createChild("A1");
        a1.addComponent<Recorder>(j);
        auto& hidden = s.root().createChild("Hidden");
        hidden.addComponent<Recorder>(j);
        hidden.setActive(false);
        hidden.createChild("UnderHidden").addComponent<Recorder>(j);
        s.root().createChild("B").addComponent<Recorder>(j);
    });
    EXPECT_EQ(j, (Journal{"A:create", "A1:create", "Hidden:create", "UnderHidden:create", "B:create", "A:enable",
                          "A1:enable", "B:enable"}));
}

TEST(Lifecycle, ChildrenMadeInACreationStepAreCreatedToo) {
    Journal j;
    TestDriver d;
    d.loadScene([&](Scene& s) {
        auto& screen = s.root().createChild("Screen").addComponent<Recorder>(j);
        // The child is added while the creation pass is running. The pass must pick it up exactly
        // once, and the activation pass that follows must include it.
        screen.onCreateDo = [&j](Recorder& r) { r.gameObject().createChild("Built").addComponent<Recorder>(j); };
    });
    EXPECT_EQ(only(j, ":create"), (Journal{"Screen:create", "Built:create"}));
    EXPECT_EQ(only(j, ":enable"), (Journal{"Screen:enable", "Built:enable"}));
}

// All starts of a frame come before its first update, so an onUpdate can count on the onStart of
// the others in this scene. The order is depth first: C, the child of P, comes before the sibling
// Q.
TEST(Lifecycle, StartOnceBeforeFirstUpdateAndUpdatesParentsBeforeChildren) {
    Journal j;
    TestDriver d;
    d.loadScene([&](Scene& s) {
        auto& p = s.root().createChild("P");
        p.addComponent<Recorder>(j);
        p.createChild("C").addComponent<Recorder>(j);
        s.root().createChild("Q").addComponent<Recorder>(j);
    });
    j.clear();
    d.runFrames(2);
    EXPECT_EQ(j, (Journal{"P:start", "C:start", "Q:start", "P:update", "C:update", "Q:update", "P:update", "C:update",
                          "Q:update"}));
}

TEST(Lifecycle, ObjectShownDuringAFrameIsFirstUpdatedInTheNext) {
    Journal j;
    TestDriver d;
    GameObject* later = nullptr;
    d.loadScene([&](Scene& s) {
        // "Later" comes after the opener in update order, so without the rule it would be
        // updated in the same frame in which it is shown.
        auto& opener = s.root().createChild("Opener").addComponent<Recorder>(j);
        later = &s.root().createChild("Later");
        later->addComponent<Recorder>(j);
        later->setActive(false);
        opener.onUpdateDo = [&](Recorder& r) {
            // The frame number picks frame 2, after Opener's own start is over. The hook keeps
            // running in later frames, and there both conditions fail.
            if (!later->activeSelf() && r.engine().time().frameCount() == 2) later->setActive(true);
        };
    });
    d.runFrames(1);
    j.clear();
    d.runFrames(1);  // frame 2: shown
    // Activation happens at once inside setActive, while start and update wait for the next frame.
    EXPECT_EQ(j, (Journal{"Opener:update", "Later:enable"}));
    j.clear();
    d.runFrames(1);
    // Later starts before Opener updates, although Opener comes first in the tree, because the
    // starts are done before the updates.
    EXPECT_EQ(j, (Journal{"Later:start", "Opener:update", "Later:update"}));
}

TEST(Lifecycle, HiddenSubtreeGetsNoUpdateAndDisableRunsTopDown) {
    Journal j;
    TestDriver d;
    GameObject* panel = nullptr;
    d.loadScene([&](Scene& s) {
        panel = &s.root().createChild("Panel");
        panel->addComponent<Recorder>(j);
        panel->createChild("Row").addComponent<Recorder>(j);
    });
    // Gets the one-time start out of the way, so the last check can tell that showing the panel
    // again doesn't repeat it.
    d.runFrames(1);
    j.clear();
    // Called between frames, and the steps still run inside the call; no frame is needed for them.
    panel->setActive(false);
    EXPECT_EQ(j, (Journal{"Panel:disable", "Row:disable"}));
    j.clear();
    d.runFrames(3);
    EXPECT_TRUE(j.empty());
    panel->setActive(true);
    EXPECT_EQ(j, (Journal{"Panel:enable", "Row:enable"}));
    j.clear();
    d.runFrames(1);
    EXPECT_EQ(j, (Journal{"Panel:update", "Row:update"})) << "start runs only once";
}

// Both objects have their own flag, and onEnable depends on the two together. Setting the child's
// flag alone is remembered but has no visible effect until the parent is shown. Parent has no
// Recorder, so the journal holds only the child's step.
TEST(Lifecycle, ShowingAChildOfAHiddenParentWaitsForTheParent) {
    Journal j;
    TestDriver d;
    GameObject *parent = nullptr, *child = nullptr;
    d.loadScene([&](Scene& s) {
        parent = &s.root().createChild("Parent");
        parent->setActive(false);
        child = &parent->createChild("Child");
        child->addComponent<Recorder>(j);
        child->setActive(false);
    });
    j.clear();
    child->setActive(true);
    EXPECT_TRUE(j.empty());
    EXPECT_FALSE(child->activeInHierarchy());
    parent->setActive(true);
    EXPECT_EQ(j, (Journal{"Child:enable"}));
}

TEST(Lifecycle, DestroyedObjectLeavesTheTreeAtOnceAndIsDestroyedAtFrameEnd) {
    Journal j;
    TestDriver d;
    d.loadScene([&](Scene& s) {
        auto& list = s.root().createChild("List");
        list.createChild("Row0").addComponent<Recorder>(j);
        auto& killer = list.createChild("Row1").addComponent<Recorder>(j);
        list.createChild("Row2").addComponent<Recorder>(j);
        killer.onUpdateDo = [](Recorder& r) {
            // The frame check limits this to one call. In frame 3 child(0) would be Row1, and the
            // recorder would destroy its own object.
            if (r.engine().time().frameCount() == 2) r.gameObject().parent()->child(0)->destroy();
        };
    });
    d.runFrames(1);
    j.clear();
    d.runFrames(1);
    // Row0 was updated before Row1 destroyed it; Row2 is still updated in the same frame.
    EXPECT_EQ(j, (Journal{"Row0:update", "Row1:update", "Row0:disable", "Row2:update", "Row0:destroy"}));
    GameObject* list = d.find("List");
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->childCount(), 2u);
    EXPECT_EQ(list->child(0)->name(), "Row1");
}

TEST(Lifecycle, SceneEndDisablesThenDestroysEverything) {
    Journal j;
    TestDriver d;
    d.loadScene([&](Scene& s) {
        s.root().createChild("A").addComponent<Recorder>(j);
        auto& h = s.root().createChild("H");
        h.addComponent<Recorder>(j);
        h.setActive(false);
    });
    j.clear();
    d.engine().unloadScene();
    // H was never enabled, so it gets no disable step. It was created, though, and so it does get
    // destroy.
    EXPECT_EQ(j, (Journal{"A:disable", "A:destroy", "H:destroy"}));
}

// Inside a builder the steps wait for the scene to be complete. Here the scene is already running,
// so addComponent itself has to do both before it returns.
TEST(Lifecycle, ComponentAddedToARunningSceneIsCreatedAndEnabledAtOnce) {
    Journal j;
    TestDriver d;
    d.loadScene([](Scene& s) { s.root().createChild("Host"); });
    d.object("Host").addComponent<Recorder>(j);
    EXPECT_EQ(j, (Journal{"Host:create", "Host:enable"}));
    j.clear();
    d.object("Host").getComponent<Recorder>()->setEnabled(false);
    d.runFrames(1);
    // The component was switched off before its first frame, so neither start nor update may
    // appear.
    EXPECT_EQ(j, (Journal{"Host:disable"}));
}

}  // namespace
}  // namespace engine
